import QtQuick
import ui

// A tappable caption of a row's action strip.
Rectangle {
    id: action

    property alias text: caption.text
    property bool primary: false
    signal clicked()

    implicitWidth: Math.max(Theme.minimumTouch, caption.implicitWidth + 2 * Theme.spacingLarge)
    implicitHeight: Theme.minimumTouch
    radius: Theme.radiusSmall
    color: primary ? Theme.accent : Theme.surfaceRaised
    opacity: tap.pressed ? 0.7 : 1

    Text {
        id: caption
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        color: action.primary ? Theme.onAccent : Theme.text
    }
    TapHandler {
        id: tap
        onTapped: action.clicked()
    }
}
