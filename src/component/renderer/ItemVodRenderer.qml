import QtQuick
import QtQuick.Layouts
import ui
import component

// A video of the product strip: its still and title; the chosen one shows its play and picture-in-picture
// actions over the still and its title on red.
ListRow {
    id: tile

    required property VideoListExt screen

    objectName: "product" + index
    height: ListView.view ? ListView.view.height : 180
    width: Math.round((height - Theme.fontSmall * 2 - Theme.spacing) * 16 / 9) + 2 * Theme.spacingSmall
    states: [
        State { name: "normal" },
        State { name: "hovered"; PropertyChanges { still.border.color: Theme.stroke } },
        State {
            name: "selected"
            PropertyChanges { label.opacity: 1; labelPlate.color: Qt.rgba(1, 0, 0, 0.7); actions.visible: true }
        }
    ]

    PosterImage {
        id: still
        x: Theme.spacingSmall
        width: parent.width - 2 * Theme.spacingSmall
        height: width * 9 / 16
        address: tile.item.thumbnail
        title: tile.item.title
        border.width: 1
        border.color: "transparent"
    }
    Rectangle {
        id: actions
        visible: false
        anchors.fill: still
        radius: still.radius
        color: Qt.rgba(0, 0, 0, 0.45)
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingLarge
            RowAction {
                objectName: "btnPlayTile"
                glyph: Icons.play
                onTapped: tile.screen.play()
            }
            RowAction {
                objectName: "btnPipTile"
                glyph: Icons.pictureInPicture
                onTapped: tile.screen.playPip()
            }
        }
    }
    Rectangle {
        id: labelPlate
        anchors { left: still.left; right: still.right; top: still.bottom; topMargin: Theme.spacingSmall }
        height: label.implicitHeight + Theme.spacingSmall
        radius: Theme.radiusSmall
        color: "transparent"
        Text {
            id: label
            anchors { fill: parent; leftMargin: Theme.spacingSmall; rightMargin: Theme.spacingSmall }
            verticalAlignment: Text.AlignVCenter
            opacity: 0.85
            text: tile.item.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.text
        }
    }
}
