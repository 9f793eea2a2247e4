import QtQuick
import ui
import core

// The page host: a background, and the page of the current state over it.
Item {
    id: layout

    required property Miscellaneous screen

    Card {
        objectName: "pageHostBackground"
        anchors.fill: parent
    }
    Item {
        objectName: "content"
        anchors.fill: parent
        clip: true
    }
}
