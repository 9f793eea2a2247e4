pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The user menu: a heading over the entries. A tap on the heading or below the entries leaves nothing selected.
// Given no more height than one entry's, the entries run as a strip across, without the heading.
Card {
    id: layout

    required property CustomerMenu screen
    readonly property bool strip: height < Theme.touchTarget * 3

    objectName: "mainFrame"

    ColumnLayout {
        anchors { fill: parent; margins: layout.strip ? Theme.spacing : Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading {
            visible: !layout.strip
            glyph: Icons.accountCircle
            text: qsTrId("usermenu_title")
            Layout.fillWidth: true
            TapHandler { onTapped: layout.screen.frameTapped() }
        }
        ListLook {
            control: layout.screen.menuList
            orientation: layout.strip ? ListView.Horizontal : ListView.Vertical
            spacing: layout.strip ? Theme.spacing : 0
            Layout.fillWidth: true
            Layout.fillHeight: layout.strip
            Layout.preferredHeight: layout.strip ? -1 : Math.min(contentHeight, parent.height)
            delegate: ItemMenuRenderer { across: layout.strip }
        }
        Item {
            visible: !layout.strip
            Layout.fillWidth: true
            Layout.fillHeight: true
            TapHandler { onTapped: layout.screen.frameTapped() }
        }
    }
}
