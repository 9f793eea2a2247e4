import QtQuick
import QtQuick.Layouts
import ui
import component

BillingCard {
    id: layout

    required property PaymentTypeDialog screen

    shown: screen.isOpen
    heading: qsTrId("billing_heading_payments")
    glyph: Icons.lock
    message: screen.content.message
    progressIndicator: screen.content.progressIndicator
    corner: IconButton {
        control: layout.screen.btnClose
        glyph: Icons.close
        backed: false
    }

    PaymentTypeBody {
        anchors.fill: parent
        content: layout.screen.content
        saveInForm: false
    }

    buttons: [
        Item {
            Layout.fillWidth: true
        },
        TextButton {
            control: layout.screen.content.btnSave
        }
    ]
}
