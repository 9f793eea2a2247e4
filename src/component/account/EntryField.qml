import QtQuick
import QtQuick.Layouts
import ui

// A form field that takes the platform's own text entry, with its caption above it.
ColumnLayout {
    id: field

    required property TextField control
    property string caption

    Layout.fillWidth: true
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    spacing: Theme.spacingSmall

    Text {
        Layout.fillWidth: true
        text: field.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.minimumTouch
        radius: Theme.radiusSmall
        color: Theme.surface
        border.color: field.control.focused ? Theme.accent : Theme.stroke
        opacity: field.control.readOnly ? 0.6 : 1

        TextLine {
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            control: field.control
            font.pixelSize: Theme.fontSize
        }
    }
}
