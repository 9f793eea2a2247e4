import QtQuick
import ui
import component

// The advert ticker: a thin dark strip with one line of text moving across it from the right edge out past the
// left, one pass each 40 s.
Item {
    id: layout

    required property Ads screen

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        clip: true

        LabelLook {
            id: text
            control: layout.screen.newsTicker
            anchors.verticalCenter: parent.verticalCenter
            x: Math.round(parent.width - layout.screen.moveNewsTicker.progress * (parent.width + width))
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            font.weight: Font.DemiBold
        }
    }

    TapHandler { onTapped: layout.screen.tapArea.click() }
}
