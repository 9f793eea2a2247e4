import QtQuick
import vodtest

Rectangle {
    required property FakeMainView screen
    color: "black"
}
