pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The operator-billing chooser: the plan cards, then Subscribe before Exit.
BillingCard {
    id: layout

    required property SubscriptionPaymentDialog screen

    heading: qsTrId("billing_heading_plans")
    glyph: Icons.liveTv
    message: screen.message
    shown: screen.isOpen
    progressIndicator: screen.progressIndicator
    successMark: screen.successMark
    buttonsShown: screen.btnFrame.visible
    bodyHeight: layout.screen.productList.visible ? cards.wanted : -1

    PlanCards {
        id: cards
        anchors.fill: parent
        control: layout.screen.productList
        chooser: layout.screen
    }

    buttons: [
        TextButton {
            control: layout.screen.btnSubscribe
        },
        Item {
            Layout.fillWidth: true
        },
        TextButton {
            control: layout.screen.btnExit
            kind: "tonal"
        }
    ]
}
