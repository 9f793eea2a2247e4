import QtQuick
import QtQuick.Layouts
import ui
import component

// What plays: the current item's title, facts and description over the items of its playlist.
Card {
    id: layout

    required property ContentDetail screen

    objectName: "mainFrame"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading { glyph: Icons.info; text: qsTrId("detail_title"); Layout.fillWidth: true }

        LabelLook {
            control: layout.screen.lblTitle
            Layout.fillWidth: true
            maximumLineCount: 2
            font.pixelSize: Theme.fontTitle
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
            maximumLineCount: 3
            color: Theme.textSecondary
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
