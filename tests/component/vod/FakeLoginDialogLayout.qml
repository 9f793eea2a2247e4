import QtQuick
import ui
import vodtest

Rectangle {
    id: layout
    required property FakeLoginDialog screen
    color: Theme.scrim
    TextButton { control: layout.screen.btnFakeLogin; anchors.centerIn: parent }
}
