pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ui
import component

// What the payment-method page and dialog show, scrolling as one: the payment types and, for a card type, the
// card form. The page puts Save at the end of the card form; the dialog always shows it below.
Flickable {
    id: body

    required property PaymentTypeList content
    property bool saveInForm: true
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column
        width: body.width - Theme.spacing
        spacing: Theme.spacingLarge

        ListLook {
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            interactive: false
            control: body.content.paymentTypeList
            delegate: ItemPaymentTypeRenderer {
                id: row
                name: row.item ? row.item.payment_name : ""
            }
        }

        GridLayout {
            objectName: body.content.cardForm.objectName
            visible: body.content.cardForm.visible
            Layout.fillWidth: true
            columns: body.width > 700 ? 2 : 1
            columnSpacing: Theme.spacingLarge
            rowSpacing: Theme.spacing

            CardLine { control: body.content.title; caption: qsTrId("card_title"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.firstName; caption: qsTrId("card_firstname"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.lastName; caption: qsTrId("card_lastname"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.cardNumber; caption: qsTrId("card_number"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 120
                spacing: Theme.spacing
                CardLine { control: body.content.expMonth; caption: qsTrId("card_expmonth"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
                CardLine { control: body.content.expYear; caption: qsTrId("card_expyear"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            }
            CardLine { control: body.content.securityCode; caption: qsTrId("card_securitycode"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.addrLine1; caption: qsTrId("card_addrline1"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.addrLine2; caption: qsTrId("card_addrline2"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.town; caption: qsTrId("card_town"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.postCode; caption: qsTrId("card_postcode"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            CardLine { control: body.content.phone; caption: qsTrId("card_phone"); Layout.fillWidth: true; Layout.preferredWidth: 120 }
            TextButton {
                visible: body.saveInForm
                control: body.content.btnSave
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
            }
        }
    }
}
