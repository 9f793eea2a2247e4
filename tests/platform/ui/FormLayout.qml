import QtQuick
import QtQuick.Layouts
import ui
import uitest

Rectangle {
    id: layout

    required property Form screen

    color: Theme.background

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        RowLayout {
            TextButton { control: layout.screen.btnSave }
            TextButton { control: layout.screen.btnHidden; kind: "tonal" }
        }
        TextFieldLook { control: layout.screen.txtName; Layout.fillWidth: true }
        LabelLook { control: layout.screen.lblStatus; Layout.fillWidth: true }
        CheckLook { control: layout.screen.chkAgree }
        ListLook {
            control: layout.screen.lstItems
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: ListRow {
                id: row
                objectName: "row" + index
                Text {
                    anchors.fill: parent
                    text: row.item
                    color: row.state === "selected" ? Theme.accent : Theme.text
                }
            }
        }
    }
}
