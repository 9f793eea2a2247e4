import QtQuick
import QtQuick.Layouts
import ui
import component

// What the plan chooser and the single-video purchase show: the card with the step's content (the plans, when the
// dialog has them, the providers or the form) and Exit, logout and Subscribe from left to right.
BillingCard {
    id: body

    property PaymentDialog dialog: null
    // The plan cards of the plan chooser, made once the dialog is known.
    property Component plans: null

    readonly property bool ready: dialog !== null
    message: ready ? dialog.message : ""
    shown: ready && dialog.isOpen
    progressIndicator: ready ? dialog.progressIndicator : null
    successMark: ready ? dialog.successMark : null
    buttonsShown: ready && dialog.btnFrame.visible

    Loader {
        anchors.fill: parent
        active: body.ready && body.plans !== null
        sourceComponent: body.plans
    }
    Loader {
        anchors.fill: parent
        active: body.ready
        sourceComponent: ListLook {
            control: body.dialog.payment.paymentList
            delegate: ItemSubscriptionPaymentRenderer {
                provider: body.dialog.payment.providerRow(index)
            }
        }
    }
    PaymentFormLook {
        anchors.fill: parent
        payment: body.ready ? body.dialog.payment : null
    }

    buttons: Loader {
        Layout.fillWidth: true
        active: body.ready
        sourceComponent: RowLayout {
            spacing: Theme.spacing
            TextButton {
                control: body.dialog.btnExit
                kind: "tonal"
            }
            TextButton {
                control: body.dialog.btnLogout
                kind: "link"
            }
            Item {
                Layout.fillWidth: true
            }
            TextButton {
                control: body.dialog.btnSubscribe
            }
        }
    }
}
