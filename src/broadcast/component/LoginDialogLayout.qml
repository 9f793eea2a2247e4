import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The small login of the camera screen, a card over a dimmed screen. Its fields take the platform's own input.
Item {
    id: layout

    required property LoginDialog screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLarge, 420)
        height: Math.min(parent.height - 2 * Theme.spacing, column.implicitHeight + 2 * Theme.spacingLarge)

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: Theme.spacing

            Text {
                text: "Camera login"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                color: Theme.text
            }
            Repeater {
                model: [layout.screen.email, layout.screen.password]
                delegate: Rectangle {
                    id: field
                    required property TextField modelData
                    Layout.fillWidth: true
                    implicitHeight: Theme.touchTarget
                    radius: Theme.radiusSmall
                    color: Theme.surfaceRaised
                    border.color: line.activeFocus ? Theme.accent : Theme.stroke
                    TextLine {
                        id: line
                        control: field.modelData
                        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                    }
                    Text {
                        anchors { fill: line }
                        verticalAlignment: Text.AlignVCenter
                        visible: line.text === ""
                        text: field.modelData.prompt
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        color: Theme.textDisabled
                    }
                }
            }
            LabelLook { control: layout.screen.message; Layout.fillWidth: true; color: Theme.textSecondary }
            TextButton { control: layout.screen.btnLogin; Layout.alignment: Qt.AlignRight }
        }
    }
}
