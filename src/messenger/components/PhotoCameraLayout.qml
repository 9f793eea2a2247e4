import QtQuick
import QtQuick.Layouts
import ui
import capture
import messenger

// The photo camera over the whole view: the viewfinder on black, and along the bottom the cancel button and, in the
// middle, the shutter.
Rectangle {
    id: layout

    required property PhotoCamera screen

    color: "black"

    Item {
        objectName: layout.screen.viewfinder.objectName
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        CameraSurface {
            anchors.fill: parent
            smooth: true
            camera: layout.screen.camera
        }
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touchTarget * 1.5 + 2 * Theme.spacingLarge

        IconButton {
            control: layout.screen.btnCancel
            glyph: Icons.close
            anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
        }
        IconButton {
            control: layout.screen.btnShutter
            glyph: Icons.photoCamera
            anchors.centerIn: parent
            width: Theme.touchTarget * 1.5
            height: width
        }
    }
}
