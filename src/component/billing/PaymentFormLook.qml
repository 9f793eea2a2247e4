pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import ui
import component

// The form that a provider's description built, one row per field, scrolling however many there are. In the
// dialogs a row is a field whose prompt is its label and that opens the form keyboard; on the page a caption sits
// above a line that takes the platform's text entry.
ListView {
    id: form

    required property ProviderPayment payment

    objectName: payment.paymentFieldsContainer.objectName
    visible: payment.paymentFieldsContainer.visible
    model: payment.paymentFieldValuesArray
    clip: true
    spacing: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    delegate: payment.captionedRows ? captionedRow : promptedRow

    Component {
        id: promptedRow
        Item {
            id: row
            required property PaymentFieldRow item
            width: form.width - Theme.spacing
            height: row.item.input.includeInLayout ? field.implicitHeight : 0
            visible: row.item.input.includeInLayout
            TextFieldLook {
                id: field
                width: parent.width
                control: row.item.input
                boxed: true
            }
        }
    }

    Component {
        id: captionedRow
        Column {
            id: row
            required property PaymentFieldRow item
            width: form.width - Theme.spacing
            spacing: Theme.spacingSmall
            Text {
                width: parent.width
                text: row.item.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: "#ffffff"
            }
            Rectangle {
                width: parent.width
                height: Math.max(Theme.minimumTouch, 50)
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: line.activeFocus ? Theme.accent : Theme.stroke
                TextLine {
                    id: line
                    control: row.item.input
                    anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                    font.pixelSize: Theme.fontSize
                }
            }
        }
    }
}
