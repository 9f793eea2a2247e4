import QtQuick
import QtQuick.Layouts
import ui

// The heading of a side panel: an icon and a title, elided when the panel is narrow.
RowLayout {
    property string glyph
    property alias text: title.text

    spacing: Theme.spacing
    implicitHeight: Theme.minimumTouch

    Icon { glyph: parent.glyph; color: Theme.accent; Layout.preferredWidth: Theme.glyphSize }
    Text {
        id: title
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.weight: Font.DemiBold
        color: Theme.text
    }
}
