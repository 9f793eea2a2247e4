import QtQuick
import QtQuick.Controls.Basic as Basic
import ui

// The busy indicator that a screen shows and hides through its control.
Basic.BusyIndicator {
    required property Control control

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: control.visible ? 1 : 0
    running: control.visible
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    palette.dark: Theme.accent
}
