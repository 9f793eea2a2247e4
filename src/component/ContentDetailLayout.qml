pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// What plays: the current item's title, facts and description over the items of its playlist.
Card {
    id: layout

    required property ContentDetail screen

    objectName: "mainFrame"

    // On a short screen, or in a large type, the details give the playlist room.
    readonly property bool compact: height < 25 * Theme.fontSize

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading { glyph: Icons.info; text: qsTrId("detail_title"); Layout.fillWidth: true }

        // Before anything plays there are no details, and the empty playlist says so alone.
        ColumnLayout {
            objectName: "details"
            visible: layout.screen.lblTitle.text !== ""
            Layout.fillWidth: true
            spacing: Theme.spacing

            LabelLook {
                control: layout.screen.lblTitle
                Layout.fillWidth: true
                maximumLineCount: layout.compact ? 1 : 2
                font.pixelSize: layout.compact ? Theme.fontLarge : Theme.fontTitle
                font.weight: Font.DemiBold
            }
            LabelLook {
                control: layout.screen.lblInfo
                Layout.fillWidth: true
                maximumLineCount: 1
                color: Theme.textSecondary
            }
            LabelLook {
                control: layout.screen.lblDescription
                Layout.fillWidth: true
                maximumLineCount: layout.compact ? 1 : 3
                color: Theme.textSecondary
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingSmall
                implicitHeight: 1
                color: Theme.stroke
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListLook {
                id: items
                anchors.fill: parent
                control: layout.screen.productList
                spacing: Theme.spacingSmall
                delegate: ContentItemRenderer { screen: layout.screen }
            }
            EmptyState {
                anchors.centerIn: parent
                width: parent.width
                shown: items.count === 0
                glyph: Icons.movie
                text: qsTrId("detail_empty")
            }
        }
    }
}
