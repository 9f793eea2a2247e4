import QtQuick
import QtQuick.Layouts
import ui

// What the pages of the page host stand on: a panel with a title, whose content scrolls.
Card {
    id: page

    color: Theme.background

    default property alias content: column.data
    property string title
    property int contentWidth: 36 * Theme.fontSize
    readonly property alias flick: flick

    Flickable {
        id: flick
        anchors { fill: parent; margins: Theme.spacingLarge }
        contentHeight: column.implicitHeight + Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Math.max(0, (flick.width - width) / 2)
            width: Math.min(flick.width, page.contentWidth)
            spacing: Theme.spacing

            Text {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                text: page.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                color: Theme.text
            }
        }
    }
}
