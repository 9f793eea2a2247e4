import QtQuick
import QtQuick.Layouts
import ui

// A row with a picture, a title and a status line over a separator; chosen, it shows its action below.
ListRow {
    id: row

    property url picture
    property string glyph
    property string title
    property string status
    property string actionGlyph
    property string actionName
    signal action()

    implicitHeight: column.implicitHeight + 2 * Theme.spacing

    Rectangle {
        anchors.fill: parent
        color: row.state === "selected" ? Theme.surfaceRaised : row.state === "hovered" ? Theme.surface : "transparent"
    }
    RowLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        spacing: Theme.spacing

        Item {
            Layout.preferredWidth: Theme.touchTarget
            Layout.preferredHeight: Theme.touchTarget
            Layout.alignment: Qt.AlignTop
            Image {
                objectName: "thumbnail"
                anchors.fill: parent
                visible: row.glyph === ""
                source: row.picture
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Icon {
                anchors.centerIn: parent
                visible: row.glyph !== ""
                glyph: row.glyph
                color: Theme.textSecondary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            Text {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                color: Theme.text
            }
            Text {
                objectName: "status"
                Layout.fillWidth: true
                text: row.status
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
            }
            Rectangle {
                objectName: row.actionName
                visible: row.state === "selected"
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                radius: width / 2
                color: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    glyph: row.actionGlyph
                    color: Theme.onAccent
                }
                TapHandler { onTapped: row.action() }
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.stroke
    }
}
