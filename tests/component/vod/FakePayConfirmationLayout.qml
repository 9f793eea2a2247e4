import QtQuick
import ui
import vodtest

Rectangle {
    id: layout
    required property FakePayConfirmation screen
    color: Theme.scrim
    Row {
        anchors.centerIn: parent
        TextButton { control: layout.screen.btnFakeOk }
        TextButton { control: layout.screen.btnFakeCancel }
    }
}
