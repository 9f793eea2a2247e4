import QtQuick
import QtQuick.Layouts
import ui

// The card in the middle of its owner that the billing dialogs show: a heading, the status line with the busy
// indicator or the mark of a purchase that went through, the step's content, and the buttons. Around the card the
// owner stays in sight.
Item {
    id: card

    property string heading
    // A line under the heading, such as what is being bought.
    property string subheading
    property string glyph: Icons.movie
    property string message
    required property Control progressIndicator
    property Control successMark: null
    // Whether the card is on show; a dialog passes its isOpen.
    property bool shown: true
    // A page fills its place; a dialog's card sits in the middle of its owner.
    property bool page: false
    // Beside the heading, such as a close button.
    property alias corner: cornerPlace.data
    default property alias content: body.data
    property alias buttons: buttonRow.data
    property bool buttonsShown: true
    // The content's own height, when it has one, such as a row of plans: a dialog's card then closes around it
    // instead of leaving empty room above and below.
    property real bodyHeight: -1

    // The owner stays in sight but out of reach: a tap beside the card reaches neither the picture nor a control.
    MouseArea { anchors.fill: parent }

    Reveal {
        anchors.fill: parent
        shown: card.shown
        edge: 0

        Card {
            id: panel
            // Opaque: forms and prices stay legible over any picture.
            color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 1)
            anchors.centerIn: parent
            width: card.page ? parent.width : Math.min(parent.width - 2 * Theme.spacingLarge, 1040)
            // Once the content has laid itself out for a new width, as after a turn of the device, when its wrapped
            // lines would otherwise ask for the height again while it is being given.
            Binding on height {
                delayed: true
                value: card.page ? panel.parent.height
                                 : card.bodyHeight >= 0 ? Math.min(panel.parent.height - 2 * Theme.spacingLarge,
                                                                   column.implicitHeight + 2 * Theme.spacingLarge)
                                                        : panel.parent.height - 2 * Theme.spacingLarge
            }

            ColumnLayout {
                id: column
                anchors { fill: parent; margins: Theme.spacingLarge }
                spacing: Theme.spacing

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Icon {
                        glyph: card.glyph
                        color: Theme.accent
                        font.pixelSize: Theme.fontTitle
                    }
                    Text {
                        Layout.fillWidth: true
                        text: card.heading
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Row {
                        id: cornerPlace
                    }
                }

                Text {
                    Layout.fillWidth: true
                    visible: card.subheading !== ""
                    text: card.subheading
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    color: Theme.accent
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    visible: card.message !== "" || busy.visible
                    BusyLook {
                        id: busy
                        control: card.progressIndicator
                        visible: control.visible
                        implicitWidth: Theme.minimumTouch
                        implicitHeight: Theme.minimumTouch
                    }
                    Icon {
                        objectName: "successMark"
                        visible: card.successMark !== null && card.successMark.visible
                        glyph: Icons.check
                        color: Theme.onAccent
                        font.pixelSize: Theme.fontTitle
                        Layout.preferredWidth: Theme.minimumTouch
                        Layout.preferredHeight: Theme.minimumTouch
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.accent
                        }
                    }
                    Text {
                        objectName: "message"
                        Layout.fillWidth: true
                        text: card.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.fontFamily
                        font.pixelSize: done ? Theme.fontLarge : Theme.fontSize
                        lineHeight: 1.15
                        color: done ? Theme.text : Theme.textSecondary
                        readonly property bool done: card.successMark !== null && card.successMark.visible
                    }
                }

                Item {
                    id: body
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: card.bodyHeight
                }

                RowLayout {
                    id: buttonRow
                    Layout.fillWidth: true
                    visible: card.buttonsShown
                    spacing: Theme.spacing
                }
            }
        }
    }
}
