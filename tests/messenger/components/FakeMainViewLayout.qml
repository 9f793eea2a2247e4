import QtQuick
import messengertest

Item {
    required property FakeMainView screen
}
