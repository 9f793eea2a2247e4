pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

ListPage {
    id: layout

    required property MyActivityForm screen

    title: qsTrId("activity")

    ListLook {
        anchors.fill: parent
        control: layout.screen.customerHistoryList
        spacing: Theme.spacingSmall
        delegate: ListRow {
            id: row
            objectName: "row" + index
            readonly property var texts: layout.screen.describe(index)
            implicitHeight: lines.implicitHeight + 2 * Theme.spacing

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: row.state === "normal" ? Qt.rgba(1, 1, 1, 0.04) : Qt.rgba(1, 1, 1, 0.1)
            }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacing }
                spacing: Theme.spacingLarge
                Text {
                    objectName: "rowNumber"
                    Layout.preferredWidth: 2 * Theme.fontSize
                    text: row.texts.rowNumber ?? ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Bold
                    color: Theme.textSecondary
                }
                ColumnLayout {
                    id: lines
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "title"
                        Layout.fillWidth: true
                        text: row.texts.title ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Text {
                        objectName: "descr"
                        Layout.fillWidth: true
                        visible: row.texts.descrShown ?? false
                        text: row.texts.descr ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        color: Theme.text
                    }
                    Repeater {
                        model: ["res", "time", "watchFrom"]
                        Text {
                            required property string modelData
                            objectName: modelData
                            Layout.fillWidth: true
                            text: row.texts[modelData] ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                    }
                }
                RowIconButton {
                    objectName: "btnPlay"
                    visible: row.state !== "normal"
                    glyph: Icons.play
                    onClicked: layout.screen.play(row.index)
                }
                RowIconButton {
                    objectName: "btnPlayPip"
                    visible: row.state !== "normal"
                    glyph: Icons.pictureInPicture
                    onClicked: layout.screen.playPip(row.index)
                }
            }
        }
    }
    ListEmptyNote {
        anchors.centerIn: parent
        width: parent.width * 0.8
        control: layout.screen.emptyNote
        text: qsTrId("acc_no_history")
        glyph: Icons.movie
    }
}
