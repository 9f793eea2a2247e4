import QtQuick
import ui
import component

// A picture of the catalogue, fetched through the picture cache and decoded off the UI thread at the size it is
// shown. Until it is ready, and without one, a tinted plate with the title's initial holds its place; a reused
// row empties at once, so it never shows the picture of the item it showed before.
Rectangle {
    id: look

    property string address
    property string title
    // What shows when there is no address; without one, the tinted plate and a mark.
    property string fallback
    // A logo shows whole; posters and stills fill their frame.
    property bool whole: false

    color: Qt.hsla((title.length * 0.137) % 1, 0.25, 0.18, 1)
    radius: Theme.radiusSmall
    clip: true

    Poster {
        id: poster
        address: look.address
    }

    // An item without a picture of its own shows the application's mark.
    Icon {
        anchors.centerIn: parent
        visible: look.address === "" && look.fallback === ""
        glyph: Icons.movie
        font.pixelSize: Math.max(Theme.glyphSize, look.width / 3)
        color: Qt.rgba(1, 1, 1, 0.4)
    }

    Text {
        anchors.centerIn: parent
        visible: look.address !== "" && picture.status !== Image.Ready
        text: look.title.length > 0 ? look.title.charAt(0).toUpperCase() : ""
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.fontLarge, look.height / 5)
        font.weight: Font.Bold
        color: Qt.rgba(1, 1, 1, 0.35)
    }

    Image {
        id: picture
        anchors.fill: parent
        source: look.address === "" ? look.fallback : poster.source
        asynchronous: true
        cache: false
        fillMode: look.whole ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        sourceSize.width: Math.max(1, Math.round(look.width))
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.fast } }
    }
}
