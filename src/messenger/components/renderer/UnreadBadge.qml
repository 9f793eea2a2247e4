import QtQuick
import ui

// The count of unread messages of a friend or a group.
Rectangle {
    id: badge

    property alias text: count.text

    implicitWidth: Math.max(height, count.implicitWidth + Theme.spacing)
    implicitHeight: count.implicitHeight + Theme.spacingSmall
    radius: height / 2
    color: Theme.accent

    Text {
        id: count
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: Theme.onAccent
    }
}
