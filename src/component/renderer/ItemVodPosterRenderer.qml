import QtQuick
import ui
import component

// A poster of the catalogue grid: the picture inset in its cell, and the title on one line under it.
Item {
    id: tile

    required property int index
    required property var item
    required property VodView screen

    readonly property int tileWidth: screen.tileWidth(GridView.view ? GridView.view.width : 0)
    readonly property int pictureWidth: tileWidth - 20

    objectName: "tile" + index
    width: tileWidth
    height: pictureWidth * 1.5 + caption.height + 20 + Theme.spacingSmall

    PosterImage {
        id: picture
        objectName: "poster"
        x: 10
        y: 10
        width: tile.pictureWidth
        height: tile.pictureWidth * 1.5
        address: tile.screen.posterAddress(tile.item.thumbnail, tile.tileWidth)
        title: tile.item.title
        fallback: "qrc:/assets/apps48.png"
        border.color: hover.hovered ? Theme.accent : "transparent"
        border.width: 2
        scale: tapped.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: Theme.fast } }

        HoverHandler { id: hover }
        TapHandler {
            id: tapped
            onTapped: tile.screen.openContent(tile.index)
        }
    }

    Text {
        id: caption
        anchors { left: picture.left; right: picture.right; top: picture.bottom; topMargin: Theme.spacingSmall }
        text: tile.item.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.text
    }
}
