import QtQuick
import ui
import vodtest

Rectangle {
    id: layout
    required property FakeVideoPurchase screen
    color: Theme.scrim
    TextButton { control: layout.screen.btnFakePay; anchors.centerIn: parent }
}
