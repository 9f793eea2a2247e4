import QtQuick
import QtQuick.Layouts
import ui
import messenger

// The common frame of the panel's rows: a title with an optional badge, and an action strip under it while the
// row is selected. No background of its own.
Item {
    id: row

    required property int index
    required property var item
    required property IndexView panel
    property alias title: titleText.text
    property int unread: 0
    property bool strip: true
    default property alias actions: actionRow.data

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: column.implicitHeight + Theme.spacing
    state: ListView.isCurrentItem ? "selected" : "normal"
    states: [
        State { name: "normal" },
        State { name: "selected"; PropertyChanges { actionRow.visible: row.strip } }
    ]

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingSmall }
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.minimumTouch
            spacing: Theme.spacing
            Icon {
                glyph: Icons.person
                color: Theme.textSecondary
            }
            Text {
                id: titleText
                objectName: "rowTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
            UnreadBadge {
                objectName: "badge"
                visible: row.unread > 0
                text: String(row.unread)
            }
        }
        RowLayout {
            id: actionRow
            objectName: "actionStrip"
            visible: false
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacing
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
