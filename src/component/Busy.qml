import QtQuick
import QtQuick.Controls.Basic as Basic
import ui

// The mark of a panel that waits for an answer.
Basic.BusyIndicator {
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    running: visible
    palette.dark: Theme.accent
}
