import QtQuick
import ui
import component

BillingCard {
    id: layout

    required property PaymentTypeForm screen

    page: true
    heading: qsTrId("billing_heading_payments")
    glyph: Icons.lock
    message: screen.content.message
    progressIndicator: screen.content.progressIndicator
    buttonsShown: false

    PaymentTypeBody {
        anchors.fill: parent
        content: layout.screen.content
    }
}
