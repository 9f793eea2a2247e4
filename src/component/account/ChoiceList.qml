import QtQuick
import QtQuick.Layouts
import ui

// A single-choice list of a few rows that takes the height of its rows.
ListLook {
    Layout.fillWidth: true
    implicitHeight: contentHeight
    interactive: false
}
