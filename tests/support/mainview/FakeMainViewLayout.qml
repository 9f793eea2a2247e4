import QtQuick
import support

Item {
    required property FakeMainView screen
}
