import QtQuick
import QtQuick.Layouts
import ui
import capture
import broadcast

// The camera view: the preview at its given size, and over its foot a translucent bar with the status, the check
// boxes, record and stop, and the capture sliders, side by side where there is room and one above the other where
// there is not. In the corner frame the bar keeps the status and record and stop, so that a broadcast or a call
// is ended where it is seen.
Item {
    id: layout

    required property CameraView screen
    readonly property bool compact: width < 480

    Rectangle {
        objectName: layout.screen.cameraHolder.objectName
        width: layout.screen.holderWidth > 0 ? layout.screen.holderWidth : parent.width
        height: layout.screen.holderHeight > 0 ? layout.screen.holderHeight : parent.height
        color: "black"
        clip: true

        CameraSurface {
            anchors.fill: parent
            smooth: true
            camera: layout.screen.camera
        }
        Column {
            anchors.centerIn: parent
            visible: !layout.screen.camera
            spacing: Theme.spacing
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: Icons.videoLibrary
                color: Theme.textDisabled
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No camera"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: bar.implicitHeight + 2 * Theme.spacing
        color: Theme.scrim

        ColumnLayout {
            id: bar
            anchors { fill: parent; margins: Theme.spacing }
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Rectangle {
                    visible: layout.screen.isLive
                    width: Theme.spacing; height: width; radius: width / 2
                    color: Theme.error
                }
                LabelLook {
                    control: layout.screen.messadge
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                CheckLook { control: layout.screen.sendVideo; visible: !layout.compact }
                CheckLook { control: layout.screen.sendAudio; visible: !layout.compact }
                IconButton { control: layout.screen.btnRecord; glyph: Icons.record }
                IconButton { control: layout.screen.btnStop; glyph: Icons.stop }
            }
            GridLayout {
                visible: !layout.compact
                Layout.fillWidth: true
                columns: layout.width >= 1100 ? 3 : layout.width >= 700 ? 2 : 1
                columnSpacing: Theme.spacingLarge
                rowSpacing: 0
                SliderLook { control: layout.screen.res; caption: "Size"; Layout.fillWidth: true }
                SliderLook { control: layout.screen.fps; caption: "Rate"; Layout.fillWidth: true }
                SliderLook { control: layout.screen.quality; caption: "Quality"; Layout.fillWidth: true }
            }
        }
    }
}
