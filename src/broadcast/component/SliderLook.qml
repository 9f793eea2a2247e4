import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import ui
import broadcast

// A capture slider with its caption and the tip of its value; it reports where the viewer let go.
RowLayout {
    id: look

    required property Slider control
    property string caption

    objectName: control.objectName
    visible: control.visible
    spacing: Theme.spacing

    Text {
        text: look.caption
        visible: look.caption !== ""
        Layout.preferredWidth: Theme.touchTarget * 1.5
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }
    Basic.Slider {
        id: slider
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.minimumTouch
        from: look.control.minimum
        to: look.control.maximum
        stepSize: look.control.stepSize
        snapMode: Basic.Slider.SnapAlways
        value: look.control.value
        onPressedChanged: pressed ? look.control.press() : look.control.release(value)
    }
    Text {
        text: slider.pressed ? look.control.tipAt(slider.value) : look.control.tip
        Layout.preferredWidth: Theme.touchTarget * 1.5
        horizontalAlignment: Text.AlignRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.text
    }
}
