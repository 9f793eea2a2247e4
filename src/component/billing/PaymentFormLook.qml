import QtQuick
import QtQuick.Controls.Basic
import ui
import component

// The form that a provider's description built, one row per field, scrolling however many there are. In the
// dialogs a row is a field whose prompt is its label and that opens the form keyboard; on the page a caption sits
// above a line that takes the platform's text entry.
Item {
    id: look

    property var payment: null

    visible: payment !== null && payment.paymentFieldsContainer.visible

    Loader {
        anchors.fill: parent
        active: look.payment !== null
        sourceComponent: formComponent
    }

    Component {
        id: formComponent
ListView {
    id: form

    readonly property var payment: look.payment

    objectName: payment.paymentFieldsContainer.objectName
    visible: payment.paymentFieldsContainer.visible
    model: payment.paymentFieldValuesArray
    clip: true
    spacing: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    delegate: Item {
        id: row

        required property var item
        readonly property TextField input: item.input

        width: form.width - Theme.spacing
        height: input.includeInLayout ? column.implicitHeight : 0
        visible: input.includeInLayout

        Component {
            id: keyboardField
            TextFieldLook {
                control: row.input
                boxed: true
            }
        }
        Component {
            id: editableLine
            Rectangle {
                implicitHeight: Math.max(Theme.minimumTouch, 50)
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: line.activeFocus ? Theme.accent : Theme.stroke
                TextLine {
                    id: line
                    control: row.input
                    anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                    font.pixelSize: Theme.fontSize
                }
            }
        }

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacingSmall

            Text {
                visible: form.payment.captionedRows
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
            Loader {
                width: parent.width
                sourceComponent: form.payment.captionedRows ? editableLine : keyboardField
            }
        }
    }
}
    }
}
