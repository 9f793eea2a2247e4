pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import messenger

// The picture gallery over the whole view: a header with the cancel button and the title, then the thumbnails in a
// grid of square cells that fills the width, or a line that says there are none.
Rectangle {
    id: layout

    required property PicturePicker screen

    color: Theme.background

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        spacing: Theme.spacing
        IconButton {
            control: layout.screen.btnCancel
            glyph: Icons.close
        }
        LabelLook {
            control: layout.screen.title
            Layout.fillWidth: true
            font.pixelSize: Theme.fontLarge
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    GridView {
        id: grid
        objectName: layout.screen.pictureGrid.objectName
        visible: layout.screen.pictureGrid.visible
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.spacingSmall }
        clip: true
        model: layout.screen.pictureGrid.model
        boundsBehavior: Flickable.StopAtBounds
        // As many cells of at least 150 as fit the width, sharing it.
        cellWidth: width / Math.max(1, Math.floor(width / 150))
        cellHeight: cellWidth
        cacheBuffer: cellHeight * 2
        delegate: Item {
            id: cell

            required property int index
            required property var item

            objectName: "picture" + index
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors { fill: parent; margins: 2 }
                color: Theme.surface
                Image {
                    anchors.fill: parent
                    source: cell.item.url
                    sourceSize { width: width; height: height }
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                    clip: true
                }
                scale: tapped.pressed ? 0.95 : 1
                Behavior on scale { NumberAnimation { duration: Theme.fast } }
            }
            TapHandler {
                id: tapped
                onTapped: layout.screen.pictureGrid.select(cell.index)
            }
        }
    }

    LabelLook {
        control: layout.screen.emptyText
        anchors.centerIn: parent
        color: Theme.textSecondary
    }
}
