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

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing

                PlayButtonSkin { control: layout.screen.btnPlay }
                PauseButtonSkin { control: layout.screen.btnPause }
                StopButtonSkin { control: layout.screen.btnStop }

                ColumnLayout {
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
