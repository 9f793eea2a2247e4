import QtQuick
import QtQuick.Layouts
import ui
import zelvo

// The splash: the launch screen's backdrop and mark, the name below the mark, and below that the start call's
// progress, its message and, after a failure, the way to try again.
LaunchScreen {
    id: layout

    required property ZelvoDemos screen

    Text {
        id: name
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: layout.mark.y + layout.mark.height + Theme.spacingLarge
        text: "Zelvo"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(layout.height * 0.09)
        font.weight: Font.Bold
        font.letterSpacing: 1
        color: Theme.text
    }

    // The progress area.
    ColumnLayout {
        objectName: "progressBar"
        visible: layout.screen.progressBar.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: name.y + name.height + 2 * Theme.spacingLarge
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 560)
        spacing: Theme.spacing

        // Nothing is under way once the way to try again shows.
        BusyLook {
            control: layout.screen.progressIndicator
            // Nothing is awaited while the viewer is offered to try again.
            opacity: layout.screen.progressIndicator.visible && !layout.screen.btnTryAgain.visible ? 1 : 0
            Layout.alignment: Qt.AlignHCenter
            visible: !layout.screen.btnTryAgain.visible
        }
        LabelLook {
            control: layout.screen.message
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 4
            color: Theme.textSecondary
        }
        TextButton {
            control: layout.screen.btnTryAgain
            glyph: Icons.refresh
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing
        }
    }
}
