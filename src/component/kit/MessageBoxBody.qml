import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ui
import component

// What both message boxes show: a card in the middle of the owner with the busy indicator beside the message and
// the controls below it. The box paints nothing around the card, so the owner stays in sight.
Item {
    id: body

    required property MessageBox box
    // The close and quit controls as tappable texts rather than buttons.
    property bool textControls: false

    // The owner stays in sight but out of reach: a tap beside the card neither reaches it nor closes the box.
    MouseArea { anchors.fill: parent }

    Reveal {
        anchors.fill: parent
        shown: body.box.isOpen
        edge: 0

        Card {
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.spacingLarge, 36 * Theme.fontSize)
            height: Math.min(parent.height - 2 * Theme.spacingLarge, content.implicitHeight + 3 * Theme.spacingLarge)

            ColumnLayout {
                id: content
                anchors { fill: parent; margins: 1.5 * Theme.spacingLarge }
                spacing: Theme.spacingLarge

                RowLayout {
                    spacing: Theme.spacingLarge
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    BusyLook {
                        control: body.box.progressIndicator
                        visible: control.visible
                    }
                    // A message taller than the card scrolls within it, so that none of it is lost.
                    Flickable {
                        id: scroller
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: message.implicitHeight
                        contentWidth: width
                        contentHeight: message.implicitHeight
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        clip: interactive
                        // Always in sight while there is more to read.
                        ScrollIndicator.vertical: ScrollIndicator { active: scroller.interactive }
                        Text {
                            id: message
                            objectName: "message"
                            width: scroller.width
                            // In the middle of a box taller than the text; its own height stays that of its lines.
                            y: Math.max(0, (scroller.height - height) / 2)
                            // Room for the scroll indicator, kept whether or not it shows, so that the lines never wrap anew
                            // because the text began or stopped scrolling.
                            rightPadding: Theme.spacing
                            text: body.box.message
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            lineHeight: 1.15
                            color: Theme.text
                        }
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.spacing
                    visible: body.box.btnClose.visible || body.box.btnQuitFrame.visible

                    TextButton {
                        control: body.box.btnClose
                        visible: control.visible
                        text: qsTrId("kit_close")
                        kind: body.textControls ? "link" : "tonal"
                    }
                    RowLayout {
                        objectName: body.box.btnQuitFrame.objectName
                        visible: body.box.btnQuitFrame.visible
                        spacing: Theme.spacing
                        TextButton {
                            control: body.box.btnCancelQuit
                            text: qsTrId("kit_cancel")
                            kind: body.textControls ? "link" : "tonal"
                        }
                        TextButton {
                            control: body.box.btnOkQuit
                            text: qsTrId("kit_ok")
                            kind: body.textControls ? "link" : "filled"
                        }
                    }
                }
            }
        }
    }
}
