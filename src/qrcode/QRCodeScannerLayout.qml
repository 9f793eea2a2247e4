import QtQuick
import QtQuick.Layouts
import ui
import capture
import qrcode

// The scanner: a black screen with the viewfinder in the middle, a frame to aim with, the capture picture and the
// line that tells what happened.
Rectangle {
    id: layout

    required property QRCodeScanner screen

    color: "black"

    // The viewfinder is as high as the screen and may be wider than it: the screen shows its middle.
    Item {
        objectName: layout.screen.cameraHolder.objectName
        anchors.fill: parent
        clip: true
        CameraSurface {
            anchors.centerIn: parent
            width: layout.screen.surfaceWidth
            height: layout.screen.surfaceHeight
            smooth: true
            camera: layout.screen.camera
        }
    }
    Rectangle {
        objectName: layout.screen.bg_qrcode.objectName
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        color: "transparent"
        border { color: Theme.accent; width: 3 }
        radius: Theme.radius
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
        spacing: Theme.spacing
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: result.implicitHeight + 2 * Theme.spacing
            visible: layout.screen.resulttextarea.text !== ""
            radius: Theme.radiusSmall
            color: Theme.scrim
            LabelLook {
                id: result
                anchors { fill: parent; margins: Theme.spacing }
                control: layout.screen.resulttextarea
                horizontalAlignment: Text.AlignHCenter
            }
        }
        IconButton {
            control: layout.screen.qrcode_capture
            glyph: Icons.photoCamera
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
