import QtQuick
import QtQuick.Layouts
import ui
import zelvo

// The splash: the mark in the middle of a dark backdrop, and below it the start call's progress, its message and,
// after a failure, the way to try again.
Rectangle {
    id: layout

    required property ZelvoDemos screen

    color: "black"

    // The backdrop: a deep glow from the upper left.
    Rectangle {
        objectName: "splashBackground"
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: "#1a1030" }
            GradientStop { position: 0.55; color: Theme.background }
            GradientStop { position: 1; color: "black" }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 560)
        spacing: Theme.spacingLarge

        // The logo: a play mark beside the name.
        Row {
            objectName: "logo"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacingLarge
            Rectangle {
                width: Math.round(layout.height * 0.16)
                height: width
                radius: width * 0.28
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.accent }
                    GradientStop { position: 1; color: "#ff8a3d" }
                }
                Icon {
                    anchors.centerIn: parent
                    glyph: Icons.play
                    color: Theme.onAccent
                    font.pixelSize: parent.width * 0.7
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zelvo"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(layout.height * 0.11)
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: Theme.text
            }
        }

        Item { Layout.preferredHeight: Theme.spacingLarge }

        // The progress area.
        ColumnLayout {
            objectName: "progressBar"
            visible: layout.screen.progressBar.visible
            Layout.fillWidth: true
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
}
