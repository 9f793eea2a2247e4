import QtQuick
import QtQuick.Layouts
import av
import ui
import media

// The small window: the video, a message frame over it, and switch, full-screen and close along its top.
Rectangle {
    id: layout

    required property PipView screen

    color: "black"
    radius: Theme.radiusSmall
    border.color: Theme.stroke
    clip: true

    // The small window shows the whole picture over its whole area, whatever its shape.
    VideoSurface {
        objectName: layout.screen.videoHolder.objectName
        anchors.fill: parent
        keepShape: false
        playback: layout.screen.mainPlayback
    }

    Rectangle {
        objectName: layout.screen.alertFrame.objectName
        visible: layout.screen.alertFrame.visible
        anchors.fill: parent
        color: Theme.scrim

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            spacing: Theme.spacing
            LabelLook {
                control: layout.screen.alertMessage
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
            }
            TextButton {
                control: layout.screen.alertBtn
                kind: "tonal"
                text: qsTrId("kit_close")
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: buttons.implicitHeight + Theme.spacingSmall * 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.scrim }
            GradientStop { position: 1; color: "transparent" }
        }
        RowLayout {
            id: buttons
            anchors { fill: parent; margins: Theme.spacingSmall }
            spacing: Theme.spacingSmall
            IconButton { control: layout.screen.btnSwitch; glyph: Icons.pictureInPicture }
            IconButton { control: layout.screen.btnFullscreen; glyph: Icons.fullscreen }
            Item { Layout.fillWidth: true }
            IconButton { control: layout.screen.btnClose; glyph: Icons.close }
        }
    }
}
