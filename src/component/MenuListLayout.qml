pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The channel menu: a heading, the tabs of the menu tree and the entries of the chosen tab.
Card {
    id: layout

    required property MenuList screen

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading { glyph: Icons.liveTv; text: qsTrId("menulist_title"); Layout.fillWidth: true }

        ListLook {
            control: layout.screen.menuList
            orientation: ListView.Horizontal
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget + Theme.spacing
            delegate: MenuTabRenderer {}
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListLook {
                id: entries
                anchors.fill: parent
                control: layout.screen.subMenuList
                spacing: Theme.spacingSmall
                delegate: MenuEntryRenderer { screen: layout.screen }
            }
            Busy {
                anchors.centerIn: parent
                visible: layout.screen.loading && entries.count === 0
            }
            EmptyState {
                objectName: "menu_emptyState"
                anchors.centerIn: parent
                width: parent.width
                shown: !layout.screen.loading && entries.count === 0
                glyph: layout.screen.failed ? Icons.error : Icons.liveTv
                text: layout.screen.failed ? qsTrId("menu_error") : qsTrId("menu_empty")
            }
        }
    }
}
