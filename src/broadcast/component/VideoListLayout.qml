import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The broadcast catalogue: the categories as tabs, the loading or empty message, and the contents.
// qmllint disable unqualified
Rectangle {
    id: layout

    required property VideoList screen

    color: Theme.panel

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacing }
        spacing: Theme.spacing

        ListLook {
            id: tabs
            control: layout.screen.contentCategoryList
            orientation: ListView.Horizontal
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            delegate: ItemVideoListTabRenderer { tabWidth: layout.screen.tabWidth(tabs.width) }
        }
        LabelLook { control: layout.screen.message; Layout.fillWidth: true; color: Theme.textSecondary }
        ListLook {
            control: layout.screen.contentList
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: ItemContentRenderer {
                picture: layout.screen.thumbnailOf(item)
                status: layout.screen.statusOf(item)
                onAction: layout.screen.play(index)
            }
        }
    }
}
