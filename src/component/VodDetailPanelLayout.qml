import QtQuick
import ui
import component

// The catalogue's page of what plays, in a side panel; or a short note while there is nothing to show.
Card {
    id: layout

    required property VodDetailPanel screen

    objectName: "mainFrame"
    clip: true

    Place {
        anchors { fill: parent; margins: 1 }
        control: layout.screen.contentPlace
        part: layout.screen.vodDetailComponent
    }
    Place {
        anchors { fill: parent; margins: 1 }
        control: layout.screen.channelPlace
        part: layout.screen.channelDetailComponent
    }
    PanelHeading {
        visible: layout.screen.emptyMessage.visible
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
        glyph: Icons.info
        text: qsTrId("videodetail_title")
    }
    EmptyState {
        objectName: layout.screen.emptyMessage.objectName
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        shown: layout.screen.emptyMessage.visible
        glyph: Icons.movie
        text: layout.screen.emptyMessage.text
    }
}
