import QtQuick
import QtQuick.Layouts
import ui
import component

// An item of the playing playlist: its picture, title and length; the item that plays carries a mark.
Item {
    id: row

    required property int index
    required property var item
    required property ContentDetail screen

    readonly property bool playing: index === screen.playListIdx

    objectName: "playListItem" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, body.implicitHeight) + 2 * Theme.spacing

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.surface
        opacity: row.playing ? 1 : 0
    }
    RowLayout {
        id: body
        anchors { fill: parent; margins: Theme.spacing }
        spacing: Theme.spacingLarge
        Picture {
            address: row.item.thumbnail
            Layout.preferredWidth: Theme.touchTarget * 1.6
            Layout.preferredHeight: Theme.touchTarget
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                text: row.item.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: row.playing ? Font.DemiBold : Font.Normal
                color: row.playing ? Theme.accent : Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: row.screen.durationText(row.item.video_duration)
                visible: text !== ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
            }
        }
        Icon {
            visible: row.playing
            glyph: Icons.play
            color: Theme.accent
        }
    }
}
