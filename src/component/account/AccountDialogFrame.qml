import QtQuick
import QtQuick.Layouts
import ui

// What the account dialogs lay over their owner: a dim backdrop that takes every press, and a card in the middle
// with the brand above the content, which scrolls when the window is short.
Item {
    id: frame

    default property alias content: column.data
    property int cardWidth: 30 * Theme.fontSize
    property string title
    property string subtitle
    readonly property alias card: card
    // On a short window the subtitle gives its room to the form.
    readonly property bool compact: height < 560

    // Brings the top of the content, where the message line stands, into view.
    function showTop() { flick.contentY = 0 }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3
    }
    MouseArea {
        anchors.fill: parent
    }

    Card {
        id: card
        readonly property int pad: Math.round((frame.compact ? 1 : 1.75) * Theme.spacingLarge)
        anchors.centerIn: parent
        width: Math.min(frame.cardWidth, frame.width - 2 * Theme.spacingLarge)
        height: Math.min(column.implicitHeight + 2 * pad, frame.height - 2 * Theme.spacing)
        color: Theme.background

        Flickable {
            id: flick
            anchors { fill: parent; margins: card.pad; rightMargin: card.pad - Theme.spacing }
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column
                width: flick.width - Theme.spacing
                spacing: Theme.spacing

                Text {
                    text: "ZELVO"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Black
                    font.letterSpacing: 4
                    color: Theme.accent
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: frame.compact ? 0 : Theme.spacingSmall
                    Layout.rightMargin: Theme.touchTarget
                    text: frame.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.text
                }
                Text {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spacing
                    visible: frame.subtitle !== "" && !frame.compact
                    text: frame.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.textSecondary
                }
            }
        }
    }
}
