pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The partner videos over the video: the categories down the left of a card, the videos of the chosen one beside
// them, and the chosen video's play actions under its name. A tap on the card's own surface steps back.
Item {
    id: layout

    required property SNVideoList screen
    readonly property var shown: screen.program

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: layout.screen.detailArea.visible
    }

    Card {
        objectName: layout.screen.mainFrame.objectName
        anchors { fill: parent; margins: Theme.spacing; bottomMargin: Theme.touchTarget + 3 * Theme.spacing }
        color: Qt.rgba(0.06, 0.07, 0.09, 0.96)

        TapHandler { onTapped: layout.screen.mainFrame.click() }

        // The categories run down the left, or across the top where the card is too narrow for a column of them.
        GridLayout {
            id: frame
            readonly property bool narrow: layout.width < 30 * Theme.fontSize
            anchors { fill: parent; margins: Theme.spacing }
            columns: narrow ? 1 : 3
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            ListLook {
                control: layout.screen.programVodCategoryList
                orientation: frame.narrow ? ListView.Horizontal : ListView.Vertical
                Layout.preferredWidth: Math.min(220, Math.max(layout.width / 4, 4 * Theme.fontSize))
                Layout.preferredHeight: Theme.touchTarget
                Layout.fillWidth: frame.narrow
                Layout.fillHeight: !frame.narrow
                delegate: ItemVodCategoryRenderer { across: frame.narrow }
            }
            Rectangle { visible: !frame.narrow; Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.stroke }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacing
                RowLayout {
                    Layout.fillWidth: true
                    LabelLook { control: layout.screen.message; color: Theme.textSecondary; Layout.fillWidth: true }
                    Item { Layout.fillWidth: true }
                    IconButton { control: layout.screen.btnClose; glyph: Icons.close }
                }
                ListLook {
                    control: layout.screen.programVodList
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    delegate: ListRow {
                        id: video
                        implicitHeight: Math.max(still.height, name.implicitHeight) + Theme.spacing
                        states: [
                            State { name: "normal" },
                            State { name: "hovered"; PropertyChanges { plate.opacity: 0.5 } },
                            State { name: "selected"; PropertyChanges { plate.opacity: 1 } }
                        ]
                        Rectangle { id: plate; anchors.fill: parent; color: Theme.surfaceRaised; opacity: 0; radius: Theme.radiusSmall }
                        PosterImage {
                            id: still
                            x: Theme.spacingSmall
                            y: Theme.spacingSmall
                            // A narrow list leaves the name at least half the row.
                            width: Math.min(160, video.width * 0.4)
                            height: width * 9 / 16
                            address: Pictures.sized(video.item.thumbnail, 160)
                            title: video.item.program_name
                        }
                        Text {
                            id: name
                            anchors { left: still.right; right: parent.right; verticalCenter: still.verticalCenter; leftMargin: Theme.spacing }
                            text: video.item.program_name
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSize
                            color: Theme.text
                        }
                    }
                }
                // The chosen video.
                RowLayout {
                    objectName: layout.screen.detailArea.objectName
                    visible: layout.screen.detailArea.visible
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    LabelLook {
                        control: layout.screen.programName
                        font.pixelSize: Theme.fontLarge
                        font.weight: Font.DemiBold
                        maximumLineCount: 1
                        Layout.fillWidth: true
                    }
                    IconButton { control: layout.screen.btnPlayVod; glyph: Icons.play }
                    IconButton { control: layout.screen.btnPlayPipVod; glyph: Icons.pictureInPicture }
                }
            }
        }
    }
}
