import QtQuick
import QtQuick.Layouts
import ui
import messenger

// The voice recorder over the whole main view: a dimmed backdrop whose tap closes it, and in the middle the
// elapsed time over the record and stop buttons.
Item {
    id: layout

    required property AudioRecorderComponent screen

    Rectangle {
        objectName: layout.screen.backdrop.objectName
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea {
            anchors.fill: parent
            onClicked: layout.screen.backdrop.click()
        }
    }

    Card {
        anchors.centerIn: parent
        width: controls.implicitWidth + 2 * Theme.spacingLarge
        height: controls.implicitHeight + 2 * Theme.spacingLarge

        // The card's own presses stay here, away from the backdrop.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: controls
            anchors.centerIn: parent
            spacing: Theme.spacingLarge

            Item {
                objectName: layout.screen.seekbarFrame.objectName
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Math.max(layout.screen.iconSize * 2, time.implicitWidth)
                implicitHeight: time.implicitHeight
                LabelLook {
                    id: time
                    control: layout.screen.seekBarStart
                    anchors.centerIn: parent
                    font.pixelSize: Theme.fontTitle
                    color: layout.screen.isRecording ? Theme.error : Theme.text
                }
            }
            RowLayout {
                objectName: layout.screen.playerControl.objectName
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingLarge
                AudioRecorderPlayButtonSkin { control: layout.screen.btnRecord }
                AudioRecorderStopButtonSkin { control: layout.screen.btnStop }
            }
        }
    }
}
