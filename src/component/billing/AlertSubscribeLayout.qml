import QtQuick
import QtQuick.Layouts
import ui
import component

// The question before a paid video is bought: a small card in the middle of its owner.
Item {
    id: layout

    required property AlertSubscribe screen

    Reveal {
        anchors.fill: parent
        shown: layout.screen.isOpen
        edge: 0

        Card {
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.spacingLarge, 32 * Theme.fontSize)
            height: Math.min(parent.height - 2 * Theme.spacingLarge, content.implicitHeight + 3 * Theme.spacingLarge)

            ColumnLayout {
                id: content
                anchors { fill: parent; margins: 1.5 * Theme.spacingLarge }
                spacing: Theme.spacingLarge

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingLarge
                    Icon {
                        glyph: Icons.movie
                        color: Theme.accent
                        font.pixelSize: Theme.fontTitle
                    }
                    Text {
                        objectName: "message"
                        Layout.fillWidth: true
                        text: layout.screen.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 6
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        color: Theme.text
                    }
                }
                RowLayout {
                    objectName: layout.screen.btnConfirmSubscribe.objectName
                    visible: layout.screen.btnConfirmSubscribe.visible
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.spacing
                    TextButton {
                        control: layout.screen.btnCancelSubscribe
                        kind: "link"
                    }
                    TextButton {
                        control: layout.screen.btnOkSubscribe
                        kind: "link"
                    }
                }
            }
        }
    }
}
