import QtQuick
import QtQuick.Layouts
import ui

// A page of the page host that shows one list under its title.
Card {
    id: page

    color: Theme.background

    default property alias content: body.data
    property string title

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        Text {
            Layout.fillWidth: true
            text: page.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.text
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
