import QtQuick
import QtQuick.Layouts
import ui
import messenger

// One message: the author's name for another's, and one of the text, picture, video and voice containers, on the
// right for the viewer's own and on the left for another's.
Item {
    id: row

    required property int index
    required property var item
    required property IndexView panel
    readonly property bool own: item.own === true
    readonly property string kind: item.kind ? item.kind : ""

    objectName: "message" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: column.implicitHeight + Theme.spacing
    state: ListView.isCurrentItem ? "selected" : "normal"
    states: [State { name: "normal" }, State { name: "selected" }]

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingSmall }
        spacing: Theme.spacingSmall

        Text {
            objectName: "authorName"
            visible: !row.own
            Layout.alignment: Qt.AlignLeft
            text: row.item.name ? row.item.name : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        Rectangle {
            objectName: "textContainer"
            visible: row.kind === "text"
            Layout.alignment: row.own ? Qt.AlignRight : Qt.AlignLeft
            implicitWidth: textDisplay.width + 2 * Theme.spacing
            implicitHeight: textDisplay.height + 2 * Theme.spacingSmall
            radius: Theme.radiusSmall
            color: row.own ? Theme.accent : Theme.surfaceRaised
            TextMetrics {
                id: natural
                font: textDisplay.font
                text: textDisplay.text
            }
            Text {
                id: textDisplay
                objectName: "textDisplay"
                x: Theme.spacing
                y: Theme.spacingSmall
                // At most four fifths of the row, measured from the text itself and never from the bubble.
                width: Math.min(Math.ceil(natural.advanceWidth) + 1, row.width * 0.8 - 2 * Theme.spacing)
                text: row.item.text ? row.item.text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: row.own ? Theme.onAccent : Theme.text
            }
        }
        Image {
            objectName: "pictureContainer"
            visible: row.kind === "picture"
            Layout.alignment: row.own ? Qt.AlignRight : Qt.AlignLeft
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            fillMode: Image.PreserveAspectFit
            source: row.kind === "picture" && row.item.picture ? row.item.picture : ""
        }
        Item {
            objectName: "videoContainer"
            visible: row.kind === "video"
            Layout.alignment: row.own ? Qt.AlignRight : Qt.AlignLeft
            implicitWidth: 100
            implicitHeight: 100
            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: row.kind === "video" && row.item.picture ? row.item.picture : ""
            }
            Icon {
                anchors.centerIn: parent
                glyph: Icons.play
                font.pixelSize: Theme.glyphSize * 2
                color: Theme.text
                TapHandler { onTapped: row.panel.onChatItemImageClicked(row.item) }
            }
        }
        Rectangle {
            objectName: "voiceContainer"
            visible: row.kind === "voice"
            Layout.alignment: row.own ? Qt.AlignRight : Qt.AlignLeft
            implicitWidth: voiceRow.implicitWidth + 2 * Theme.spacing
            implicitHeight: Theme.minimumTouch
            radius: Theme.radiusSmall
            color: row.own ? Theme.accent : Theme.surfaceRaised
            Row {
                id: voiceRow
                anchors.centerIn: parent
                spacing: Theme.spacing
                Icon {
                    objectName: "voicePlay"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Icons.play
                    color: row.own ? Theme.onAccent : Theme.text
                    TapHandler { onTapped: row.panel.onChatItemImageClicked(row.item) }
                }
                Text {
                    objectName: "voiceDuration"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.item.duration ? row.item.duration : ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: row.own ? Theme.onAccent : Theme.text
                }
            }
        }
    }
}
