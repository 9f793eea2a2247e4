import QtQuick
import ui

// The translucent panel that floats over the video.
Rectangle {
    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.stroke
    border.width: 1
}
