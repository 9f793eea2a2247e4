import QtQuick
import QtQuick.Layouts
import ui
import component

// The user menu: a heading over the entries. A tap on the heading or below the entries leaves nothing selected.
Card {
    id: layout

    required property CustomerMenu screen

    objectName: "mainFrame"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading {
            glyph: Icons.accountCircle
            text: qsTrId("usermenu_title")
            Layout.fillWidth: true
            TapHandler { onTapped: layout.screen.frameTapped() }
        }
        ListLook {
            control: layout.screen.menuList
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, parent.height)
            delegate: ItemMenuRenderer {}
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TapHandler { onTapped: layout.screen.frameTapped() }
        }
    }
}
