import QtQuick
import QtQuick.Layouts
import ui

// A titled group of the settings page.
ColumnLayout {
    id: section

    default property alias content: body.data
    property string title

    Layout.fillWidth: true
    Layout.topMargin: Theme.spacing
    spacing: Theme.spacingSmall

    Text {
        Layout.fillWidth: true
        text: section.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.textSecondary
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 0
    }
}
