import QtQuick
import QtQuick.Layouts
import ui
import component
import component.skins

// The control bar: a dark translucent strip along the bottom of the video, with the seek area above it while a
// video on demand plays.
Item {
    id: layout

    required property PlayerControl screen

    // The bar's place in the main view is as high as its rows, one or two of them by the window's width.
    Binding { target: layout.screen; property: "implicitHeight"; value: bar.height }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: column.implicitHeight + 2 * Theme.spacing
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.82) }
        }

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacing; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            spacing: Theme.spacingSmall

            RowLayout {
                objectName: layout.screen.seekbarFrame.objectName
                visible: layout.screen.seekbarFrame.visible
                Layout.fillWidth: true
                spacing: Theme.spacing
                LabelLook {
                    control: layout.screen.seekBarStart
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    wrapMode: Text.NoWrap
                }
                SliderSkin { control: layout.screen.seekBar; Layout.fillWidth: true }
                LabelLook {
                    control: layout.screen.seekBarEnd
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    wrapMode: Text.NoWrap
                }
            }

            // The title sits between the transport and the toggles; where the bar is too narrow to give it room,
            // it stands beside the transport and the toggles take a row of their own, as on a phone held upright.
            GridLayout {
                id: controls
                readonly property bool stacked: transport.implicitWidth + toggles.implicitWidth
                                                + 2 * columnSpacing + 240 > width
                Layout.fillWidth: true
                columns: 3
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacingSmall

                RowLayout {
                    id: transport
                    Layout.row: 0
                    Layout.column: 0
                    spacing: Theme.spacing
                    PlayButtonSkin { control: layout.screen.btnPlay }
                    PauseButtonSkin { control: layout.screen.btnPause }
                    StopButtonSkin { control: layout.screen.btnStop }
                }

                ColumnLayout {
                    Layout.row: 0
                    Layout.column: 1
                    Layout.columnSpan: controls.stacked ? 2 : 1
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        Text {
                            objectName: "title"
                            Layout.fillWidth: true
                            text: layout.screen.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        Rectangle {
                            objectName: "resName"
                            visible: layout.screen.resName !== ""
                            implicitWidth: resText.implicitWidth + 2 * Theme.spacingSmall
                            implicitHeight: resText.implicitHeight + 2
                            radius: Theme.radiusSmall
                            color: "transparent"
                            border.color: Theme.textSecondary
                            Text {
                                id: resText
                                anchors.centerIn: parent
                                text: layout.screen.resName
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSmall
                                font.weight: Font.DemiBold
                                color: Theme.textSecondary
                            }
                        }
                    }
                    Text {
                        objectName: "status"
                        Layout.fillWidth: true
                        text: layout.screen.status
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }
                }

                RowLayout {
                    id: toggles
                    Layout.row: controls.stacked ? 1 : 0
                    Layout.column: controls.stacked ? 0 : 2
                    Layout.columnSpan: controls.stacked ? 3 : 1
                    Layout.fillWidth: controls.stacked
                    // Seven toggles across a phone held upright.
                    spacing: layout.width < 600 ? Theme.spacingSmall : Theme.spacing
                    Item { Layout.fillWidth: true; visible: controls.stacked }
                    ChannelButtonSkin { control: layout.screen.btnChannel }
                    ScheduleButtonSkin { control: layout.screen.btnSchedule }
                    VodDetailButtonSkin { control: layout.screen.btnVodDetail }
                    ChatButtonSkin { control: layout.screen.btnChat }
                    UserButtonSkin { control: layout.screen.btnUser }
                    SettingButtonSkin { control: layout.screen.btnSetting }
                    FullscreenButtonSkin { control: layout.screen.btnFullscreen }
                    IconButton { control: layout.screen.btnContentDetail; glyph: Icons.movie; backed: false }
                }
            }
        }
    }
}
