import QtQuick
import ui
import uitest

Item {
    id: layout

    required property Picker screen

    Card {
        anchors.centerIn: parent
        width: 400
        height: 200
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacing
            TextButton { control: layout.screen.btnPick }
            TextButton { control: layout.screen.btnCancel; kind: "tonal" }
        }
    }
}
