import QtQuick
import QtQuick.Layouts
import ui
import component

// A search result: the poster, the title, year and length, the description, the crew by role, and a line under it.
Item {
    id: row

    required property int index
    required property var item
    required property VodView screen

    readonly property int pictureWidth: screen.searchPictureWidth(ListView.view ? ListView.view.width : 0)

    objectName: "result" + index
    width: ListView.view ? ListView.view.width : 600
    height: Math.max(picture.height, texts.implicitHeight) + 2 * Theme.spacing + 1

    PosterImage {
        id: picture
        objectName: "picture"
        x: Theme.spacing
        y: Theme.spacing
        width: row.pictureWidth
        height: row.pictureWidth * 1.5
        address: Pictures.sized(row.item.thumbnail, row.pictureWidth)
        title: row.item.title
        fallback: "qrc:/assets/apps48.png"
        TapHandler { onTapped: row.screen.openSearchResult(row.index) }
    }

    ColumnLayout {
        id: texts
        anchors { left: picture.right; right: parent.right; top: picture.top; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacing }
        spacing: Theme.spacingSmall

        Text {
            Layout.fillWidth: true
            text: row.item.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            text: row.item.prod_year
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: row.item.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        // Rebuilt for every item the row is given.
        Repeater {
            model: row.screen.crewLines(row.item)
            delegate: RowLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                Text {
                    text: parent.modelData.name
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                    color: Theme.text
                }
                Text {
                    Layout.fillWidth: true
                    text: parent.modelData.members
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        height: 1
        color: Theme.stroke
    }
}
