import QtQuick
import av
import ui
import media

// The delegates reach the layout by its id.
// qmllint disable unqualified

// The two video areas of the main player, one over the other: the main stream and the bridging stream.
Item {
    id: layout

    required property PlayerView screen

    Repeater {
        model: [
            { holder: layout.screen.videoHolder, playback: layout.screen.mainPlayback },
            { holder: layout.screen.videoHolderTemp, playback: layout.screen.bridgePlayback }
        ]
        delegate: Item {
            required property var modelData

            objectName: modelData.holder.objectName
            visible: modelData.holder.visible
            y: layout.screen.areaTop
            width: layout.screen.areaWidth
            height: layout.screen.areaHeight

            VideoSurface {
                anchors.fill: parent
                playback: parent.modelData.playback
            }
        }
    }
}
