import QtQuick
import QtQuick.Layouts
import ui
import component

// A comment to write, on a card over the page it is about.
Item {
    id: layout

    required property CommentDialog screen

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 520)
        height: column.implicitHeight + 2 * Theme.spacingLarge

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
            spacing: Theme.spacing
            TextFieldLook { control: layout.screen.comment; boxed: true; Layout.fillWidth: true }
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                TextButton { control: layout.screen.btnSubmit }
                TextButton { control: layout.screen.btnCancel; kind: "tonal" }
            }
        }
    }
}
