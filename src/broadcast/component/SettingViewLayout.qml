import QtQuick
import QtQuick.Layouts
import ui
import broadcast

// The camera settings panel: the three capture sliders and the camera switch.
Rectangle {
    id: layout

    required property SettingView screen

    color: Theme.panel
    radius: Theme.radius

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing

        Text {
            text: "Camera settings"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            color: Theme.text
        }
        SliderLook { control: layout.screen.res; caption: "Size"; Layout.fillWidth: true }
        SliderLook { control: layout.screen.fps; caption: "Rate"; Layout.fillWidth: true }
        SliderLook { control: layout.screen.quality; caption: "Quality"; Layout.fillWidth: true }
        TextButton { control: layout.screen.btnSwitchCamera; kind: "tonal"; glyph: Icons.refresh }
        Item { Layout.fillHeight: true }
    }
}
