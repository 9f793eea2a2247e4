import QtQuick
import QtQuick.Layouts
import ui

// An entry of a schedule record: its time and its programme. It shows no selection.
Item {
    id: row

    required property int index
    required property var item

    objectName: "scheduleEntry" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.minimumTouch, body.implicitHeight + 2 * Theme.spacing)

    // The time goes above the programme where beside it would leave the name too little room.
    GridLayout {
        id: body
        readonly property bool stacked: time.implicitWidth > row.width * 0.35
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        columns: stacked ? 1 : 2
        columnSpacing: Theme.spacingLarge
        rowSpacing: 0
        Text {
            id: time
            text: row.item.timeSpan()
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: row.item.program_name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
