import QtQuick
import QtQuick.Layouts
import ui

// A form field of the account screens: its caption above a boxed field that opens the form keyboard.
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
    TextFieldLook {
        Layout.fillWidth: true
        control: field.control
        boxed: true
        opacity: field.control.readOnly ? 0.6 : 1
    }
}
