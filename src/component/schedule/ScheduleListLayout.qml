pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The schedule: the type tabs over the records (days) and, beside them, the entries of the chosen record.
Card {
    id: layout

    required property ScheduleList screen

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        PanelHeading {
            glyph: Icons.schedule
            text: layout.screen.channelName !== "" ? qsTrId("schedule_title") + " · " + layout.screen.channelName
                                                   : qsTrId("schedule_title")
            Layout.fillWidth: true
        }
        ListLook {
            control: layout.screen.scheduleTypeList
            orientation: ListView.Horizontal
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget + Theme.spacing
            delegate: ItemScheduleTypeRenderer { screen: layout.screen }
        }
        GridLayout {
            // Narrow, the records run as a row above the entries; wide, as a column beside them.
            readonly property bool narrow: layout.width < 560
            columns: narrow ? 1 : 2
            rowSpacing: Theme.spacing
            columnSpacing: Theme.spacingLarge
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListLook {
                id: records
                control: layout.screen.schedule_list
                orientation: parent.narrow ? ListView.Horizontal : ListView.Vertical
                spacing: Theme.spacingSmall
                Layout.fillWidth: parent.narrow
                Layout.fillHeight: !parent.narrow
                Layout.preferredHeight: parent.narrow ? Theme.minimumTouch : -1
                Layout.preferredWidth: parent.narrow ? -1 : Math.round(layout.width * 0.3)
                delegate: ScheduleRowRenderer { across: records.orientation === ListView.Horizontal }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ListLook {
                    id: entries
                    anchors.fill: parent
                    control: layout.screen.schedule_detail_list
                    delegate: ScheduleDetailRenderer {}
                }
                Busy {
                    anchors.centerIn: parent
                    visible: layout.screen.loading && entries.count === 0
                }
                EmptyState {
                    objectName: "schedule_emptyState"
                    anchors.centerIn: parent
                    width: parent.width
                    shown: !layout.screen.loading && entries.count === 0
                    glyph: Icons.schedule
                    text: layout.screen.schedule_list.visible ? qsTrId("schedule_entries_empty") : qsTrId("schedule_empty")
                }
            }
        }
    }
}
