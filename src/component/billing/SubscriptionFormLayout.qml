pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The subscription page: the plans, or the provider list, or the provider's form, with Back and Next below.
BillingCard {
    id: layout

    required property SubscriptionForm screen

    page: true
    heading: qsTrId("subscription")
    glyph: Icons.liveTv
    message: screen.message
    progressIndicator: screen.progressIndicator
    buttonsShown: screen.btnFrame.visible

    ListLook {
        anchors.fill: parent
        control: layout.screen.packageTypeList
        delegate: ItemSubscriptionDetailRenderer {
            id: row
            plan: layout.screen.rowsRevision >= 0 && row.item ? layout.screen.planRow(row.index) : ({})
            onSubscribeClicked: layout.screen.btnSubscribeClickHandle(row.index)
        }
    }
    ListLook {
        anchors.fill: parent
        control: layout.screen.payment.paymentList
        delegate: ItemSubscriptionPaymentRenderer {
            id: entry
            provider: layout.screen.payment.providerRow(entry.index)
        }
    }
    PaymentFormLook {
        anchors.fill: parent
        payment: layout.screen.payment
    }

    buttons: [
        TextButton {
            control: layout.screen.btnExit
            kind: "link"
        },
        Item {
            Layout.fillWidth: true
        },
        TextButton {
            control: layout.screen.btnSubscribe
            kind: "link"
        }
    ]
}
