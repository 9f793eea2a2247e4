pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// What the plan chooser and the single-video purchase show: the card with the step's content (the plans, when the
// dialog has them, the providers or the form) and Exit, logout and Subscribe from left to right.
BillingCard {
    id: body

    required property PaymentDialog dialog
    // The plan cards of the plan chooser.
    property alias plans: planPlace.data

    message: dialog.message
    shown: dialog.isOpen
    progressIndicator: dialog.progressIndicator
    successMark: dialog.successMark
    buttonsShown: dialog.btnFrame.visible

    Item {
        id: planPlace
        anchors.fill: parent
    }
    ListLook {
        anchors.fill: parent
        control: body.dialog.payment.paymentList
        delegate: ItemSubscriptionPaymentRenderer {
            id: row
            provider: body.dialog.payment.providerRow(row.index)
        }
    }
    PaymentFormLook {
        anchors.fill: parent
        payment: body.dialog.payment
    }

    buttons: [
        TextButton {
            control: body.dialog.btnExit
            kind: "tonal"
        },
        TextButton {
            control: body.dialog.btnLogout
            kind: "link"
        },
        Item {
            Layout.fillWidth: true
        },
        TextButton {
            control: body.dialog.btnSubscribe
        }
    ]
}
