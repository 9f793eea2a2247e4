pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// A VOD channel's page: its logo and texts with the play actions, its programme categories and today's schedule.
Item {
    id: layout

    required property VodChannelViewDetail screen
    readonly property var shown: screen.content
    // Where the texts beside the logo would have too little room, they go below it.
    readonly property bool stacked: width * 2 / 3 - 3 * Theme.spacingLarge < 12 * Theme.fontSize

    Flickable {
        anchors { fill: parent; topMargin: Theme.touchTarget + Theme.spacing }
        contentHeight: column.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Theme.spacingLarge
            y: Theme.spacing
            width: parent.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingLarge

            GridLayout {
                Layout.fillWidth: true
                columns: layout.stacked ? 1 : 2
                columnSpacing: Theme.spacingLarge
                rowSpacing: Theme.spacing
                PosterImage {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: layout.stacked ? Math.min(240, layout.width / 2) : Math.min(320, layout.width / 3)
                    Layout.preferredHeight: Layout.preferredWidth * 9 / 16
                    address: layout.shown ? Pictures.sized(layout.shown.thumbnail, Layout.preferredWidth) : ""
                    title: layout.shown ? layout.shown.alias : ""
                    whole: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing
                    Text {
                        objectName: "channelName"
                        Layout.fillWidth: true
                        text: layout.shown ? layout.shown.channel_name : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: layout.width < 640 ? Theme.fontTitle : Theme.fontTitle * 1.2
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    LabelLook { control: layout.screen.channelMessage; color: Theme.error; Layout.fillWidth: true }
                    Text {
                        Layout.fillWidth: true
                        text: layout.shown ? layout.shown.channel_descr : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        color: Theme.textSecondary
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        TextButton { control: layout.screen.btnPlay; glyph: Icons.play }
                        IconButton { control: layout.screen.btnPlayPip; glyph: Icons.pictureInPicture }
                        IconButton { control: layout.screen.btnFacebook; glyph: Icons.share }
                        IconButton { control: layout.screen.btnTwitter; glyph: Icons.chat }
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: layout.width > 900 ? 2 : 1
                columnSpacing: Theme.spacingLarge
                rowSpacing: Theme.spacing

                // A live channel has no programmes to list.
                ColumnLayout {
                    visible: programmes.count > 0
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacingSmall
                    SectionTitle { text: qsTrId("programmes") }
                    ListLook {
                        id: programmes
                        control: layout.screen.tvodList
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(Theme.touchTarget, contentHeight)
                        interactive: false
                        delegate: ListRow {
                            id: category
                            states: [
                                State { name: "normal" },
                                State { name: "hovered" },
                                State { name: "selected"; PropertyChanges { plate.opacity: 0.7 } }
                            ]
                            Rectangle { id: plate; anchors.fill: parent; color: "#FF0000"; opacity: 0; radius: Theme.radiusSmall }
                            Text {
                                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: Theme.spacing }
                                text: category.item.category_name
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSize
                                color: Theme.text
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacingSmall
                    SectionTitle { text: qsTrId("todayschedule") }
                    ListLook {
                        control: layout.screen.scheduleList
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(Theme.touchTarget, contentHeight)
                        interactive: false
                        delegate: ListRow {
                            id: entry
                            implicitHeight: lines.implicitHeight + 2 * Theme.spacing + 1
                            ColumnLayout {
                                id: lines
                                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: entry.item.program_name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSize
                                    color: Theme.text
                                }
                                Text {
                                    text: entry.item.timeSpan()
                                    textFormat: Text.PlainText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.textSecondary
                                }
                                Text {
                                    visible: entry.selected
                                    text: layout.screen.minutesText(entry.item.duration)
                                    textFormat: Text.PlainText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.accent
                                }
                            }
                            Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.stroke }
                        }
                    }
                }
            }
        }
    }

    IconButton {
        control: layout.screen.btnBack
        glyph: Icons.back
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
    }
    Rectangle {
        anchors.fill: parent
        visible: layout.screen.progressIndicator.visible
        color: Theme.scrim
        BusyLook { control: layout.screen.progressIndicator; anchors.centerIn: parent }
        TapHandler {}
    }
}
