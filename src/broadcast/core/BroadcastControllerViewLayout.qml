import QtQuick
import ui
import broadcast

// The camera screen: the player behind, the camera preview filling the screen or in the corner frame at the right,
// the toolbar at the top, the catalogue sliding in at the left, the friends at the right, the settings fading in.
Rectangle {
    id: layout

    required property BroadcastControllerView screen

    // On a narrow screen a side panel takes the whole width.
    readonly property real panelWidth: width < 600 ? width : Math.min(width * 0.45, 420)

    color: "black"

    Place {
        anchors.fill: parent
        part: layout.screen.playerView
        control: layout.screen.playerPlace
    }
    Place {
        id: camera
        anchors { right: parent.right; rightMargin: layout.screen.cameraRight; top: parent.top }
        width: layout.screen.cameraWidth > 0 ? layout.screen.cameraWidth : parent.width
        height: layout.screen.cameraHeight > 0 ? layout.screen.cameraHeight : parent.height
        part: layout.screen.cameraView
    }
    // The corner frame stands out from the picture behind it.
    Rectangle {
        anchors.fill: camera
        visible: layout.screen.playing
        color: "transparent"
        border { color: Theme.stroke; width: 2 }
    }

    Rectangle {
        id: toolbar
        anchors { left: parent.left; top: parent.top }
        width: tools.implicitWidth + 2 * Theme.spacing
        height: tools.implicitHeight + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.scrim
        Row {
            id: tools
            anchors.centerIn: parent
            spacing: Theme.spacing
            VidButtonSkin { control: layout.screen.btnVideoList }
            CameraButtonSkin { control: layout.screen.btnCamera }
            UserButtonSkin { control: layout.screen.btnFriendList }
        }
    }

    Reveal {
        shown: layout.screen.videoListPlace.visible
        edge: Qt.LeftEdge
        anchors { left: parent.left; top: toolbar.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
        width: layout.panelWidth
        Place { anchors.fill: parent; part: layout.screen.channelListComponent; control: layout.screen.videoListPlace }
    }
    Reveal {
        shown: layout.screen.friendListPlace.visible
        edge: Qt.RightEdge
        anchors { right: parent.right; top: toolbar.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
        width: layout.panelWidth
        Place { anchors.fill: parent; part: layout.screen.friendListComponent; control: layout.screen.friendListPlace }
    }
    Reveal {
        shown: layout.screen.settingPlace.visible
        edge: 0
        anchors { left: parent.left; top: toolbar.bottom; margins: Theme.spacing }
        width: Math.min(parent.width - 2 * Theme.spacing, 460)
        height: Math.min(parent.height - toolbar.height - 3 * Theme.spacing, 300)
        Place { anchors.fill: parent; part: layout.screen.settingView; control: layout.screen.settingPlace }
    }
}
