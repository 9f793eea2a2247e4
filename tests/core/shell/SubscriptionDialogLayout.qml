import QtQuick
import ui
import shelltest

Rectangle {
    id: layout

    required property SubscriptionPaymentDialog screen

    color: Theme.scrim

    Row {
        anchors.centerIn: parent
        spacing: Theme.spacing
        TextButton { control: layout.screen.btnLogout; kind: "tonal" }
        TextButton { control: layout.screen.btnPay }
    }
}
