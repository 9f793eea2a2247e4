pragma ComponentBehavior: Bound

import QtQuick
import ui

// The lines of a public chat, kept at the last one while new lines arrive. Each line wraps; markup stays text.
ListLook {
    id: lines

    spacing: Theme.spacingSmall
    onContentHeightChanged: if (contentHeight > height) positionViewAtEnd()
    onHeightChanged: if (contentHeight > height) positionViewAtEnd()

    delegate: Text {
        required property int index
        required property var item
        objectName: "chatLine" + index
        width: ListView.view.width
        text: item.text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: item.color
        font.bold: item.bold
        font.family: Theme.fontFamily
        font.pixelSize: item.size
    }
}
