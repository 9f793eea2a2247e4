pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// A category of the side menu: its label and a line; the open category's label is red and its channels follow.
Item {
    id: row

    required property int index
    required property var item
    required property VodView screen

    readonly property bool selected: screen.menuList.selectedIndex === index

    objectName: "category" + index
    width: ListView.view ? ListView.view.width : 240
    height: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Item {
            objectName: "categoryLabel"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            Text {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: Theme.spacingLarge }
                text: row.item.category_name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: row.selected ? Font.DemiBold : Font.Normal
                color: row.selected ? "#FF0000" : Theme.text
            }
            TapHandler { onTapped: row.screen.chooseCategory(row.index) }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.stroke
        }
        Repeater {
            objectName: "subCategoryList"
            model: row.selected ? row.item.channelList : null
            delegate: ItemVodMenuChannelRenderer {
                screen: row.screen
                selected: row.screen.selectedChannel === index
                onTapped: row.screen.chooseChannel(row.index, index)
            }
        }
    }
}
