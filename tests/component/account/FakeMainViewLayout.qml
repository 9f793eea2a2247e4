import QtQuick
import accounttest

Item {
    required property FakeMainView screen
}
