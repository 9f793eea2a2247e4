import QtQuick
import QtQuick.Layouts
import ui
import messenger

// A friend who may be invited into the group; a mark after the name while chosen.
Item {
    id: row

    required property int index
    required property var item
    required property IndexView panel
    readonly property bool chosen: item.chosen === true

    objectName: "member" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Theme.minimumTouch + Theme.spacing
    state: chosen ? "selected" : "normal"
    states: [
        State { name: "normal" },
        State { name: "selected"; PropertyChanges { mark.visible: true } }
    ]

    RowLayout {
        anchors { fill: parent; margins: Theme.spacingSmall }
        spacing: Theme.spacing
        Icon {
            glyph: Icons.person
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: row.item.full_name ? row.item.full_name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
        Icon {
            id: mark
            objectName: "mark"
            visible: false
            glyph: Icons.check
            color: Theme.accent
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
