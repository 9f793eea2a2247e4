import QtQuick
import QtQuick.Layouts
import ui
import av
import broadcast

// The broadcast player: the picture, and over its foot a translucent bar with the controls and the seek bar; the
// resolutions open in a panel above the bar.
// qmllint disable unqualified
Rectangle {
    id: layout

    required property PlayerView screen

    color: "black"

    Item {
        objectName: layout.screen.playerHolder.objectName
        width: layout.screen.holderWidth > 0 ? layout.screen.holderWidth : parent.width
        height: layout.screen.holderHeight > 0 ? layout.screen.holderHeight : parent.height

        VideoSurface {
            anchors.fill: parent
            smooth: true
            playback: layout.screen.shownPlayback
        }
    }

    Rectangle {
        anchors { right: parent.right; bottom: bar.top; margins: Theme.spacing }
        width: 200
        height: Math.min(resolutions.contentHeight, parent.height / 2)
        visible: layout.screen.resOption.visible
        color: Theme.panel
        radius: Theme.radiusSmall
        ListLook {
            id: resolutions
            anchors.fill: parent
            control: layout.screen.resOption
            delegate: ItemResRenderer {}
        }
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: row.implicitHeight + 2 * Theme.spacing
        color: Theme.scrim

        RowLayout {
            id: row
            anchors { fill: parent; margins: Theme.spacing }
            spacing: Theme.spacing
            PlayerButtonSkin { control: layout.screen.btnPlay; glyph: Icons.play }
            PlayerButtonSkin { control: layout.screen.btnPause; glyph: Icons.pause }
            PlayerButtonSkin { control: layout.screen.btnStop; glyph: Icons.stop }
            Item {
                objectName: layout.screen.seekbarFrame.objectName
                Layout.fillWidth: true
                implicitHeight: seek.implicitHeight
                SliderLook { id: seek; anchors.fill: parent; control: layout.screen.seekBar; caption: "" }
            }
            LabelLook { control: layout.screen.isAuto }
            SettingButtonSkin { control: layout.screen.btnSetting }
        }
    }
}
