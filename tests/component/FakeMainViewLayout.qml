import QtQuick
import componenttest

Item {
    required property FakeMainView screen
}
