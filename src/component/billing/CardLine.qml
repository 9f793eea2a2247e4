import QtQuick
import QtQuick.Layouts
import ui

// One input of the card form: its caption above a boxed line that takes the platform's text entry.
ColumnLayout {
    id: field

    required property TextField control
    property string caption

    spacing: Theme.spacingSmall

    Text {
        Layout.fillWidth: true
        text: field.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.minimumTouch
        radius: Theme.radiusSmall
        color: Theme.surface
        border.color: line.activeFocus ? Theme.accent : Theme.stroke
        TextLine {
            id: line
            control: field.control
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            font.pixelSize: Theme.fontSize
        }
    }
}
