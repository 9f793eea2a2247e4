import QtQuick
import QtQuick.Layouts
import ui
import component

// A channel of an open category: its short name, and its full name once chosen.
Item {
    id: row

    required property int index
    required property var item
    required property VodView screen
    property bool selected: false

    signal tapped()

    objectName: "channel" + index
    Layout.fillWidth: true
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        color: row.selected ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
    Text {
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: 2 * Theme.spacingLarge; rightMargin: Theme.spacing }
        text: row.selected ? row.item.channel_name : row.item.alias
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: row.selected ? Theme.accent : Theme.textSecondary
    }
    TapHandler { onTapped: row.tapped() }
}
