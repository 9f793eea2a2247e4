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
            text: layout.screen.channel && layout.screen.channel.channel_name !== ""
                  ? qsTrId("schedule_title") + " · " + layout.screen.channel.channel_name : qsTrId("schedule_title")
            Layout.fillWidth: true
        }
        ListLook {
            control: layout.screen.scheduleTypeList
            visible: count > 0
            orientation: ListView.Horizontal
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget + Theme.spacingLarge
            delegate: ItemScheduleTypeRenderer { screen: layout.screen }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacingLarge

            ListLook {
                id: records
                control: layout.screen.schedule_list
                spacing: Theme.spacingSmall
                Layout.preferredWidth: Math.round(parent.width * 0.32)
                Layout.fillHeight: true
                delegate: ScheduleRowRenderer {}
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
                    text: records.count === 0 ? qsTrId("schedule_empty") : qsTrId("schedule_entries_empty")
                }
            }
        }
    }
}
