import QtQuick
import QtQuick.Templates as T
import ui

// A check box with its label.
T.AbstractButton {
    id: look

    required property CheckBox control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: !control.visible ? 0 : enabled ? 1 : 0.4
    enabled: control.enabled && control.visible
    checked: control.checked
    focusPolicy: Qt.NoFocus
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(Theme.minimumTouch, implicitContentHeight)
    onClicked: control.toggle()

    contentItem: Row {
        spacing: Theme.spacing
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(Theme.fontSize * 1.4)
            height: width
            radius: Theme.radiusSmall / 2
            color: look.checked ? Theme.accent : "transparent"
            border.color: look.checked ? Theme.accent : Theme.textSecondary
            border.width: 2
            Icon {
                anchors.centerIn: parent
                glyph: Icons.check
                visible: look.checked
                font.pixelSize: parent.width
                color: Theme.onAccent
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: look.control.label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            color: Theme.text
        }
    }
}
