pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

ListPage {
    id: layout

    required property MyGroupForm screen

    title: qsTrId("acc_groups")

    ListLook {
        anchors.fill: parent
        control: layout.screen.myGroupList
        delegate: ListRow {
            id: row
            objectName: "row" + index
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                spacing: Theme.spacingLarge
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: row.item.category_name ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.text
                }
                Icon {
                    objectName: "checked"
                    visible: layout.screen.ticked(row.item)
                    glyph: Icons.check
                    color: Theme.accent
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.stroke
            }
        }
    }
    ListEmptyNote {
        anchors.centerIn: parent
        width: parent.width * 0.8
        control: layout.screen.emptyNote
        text: qsTrId("acc_no_groups")
        glyph: Icons.person
    }
}
