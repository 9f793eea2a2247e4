import QtQuick
import QtQuick.Templates as T
import ui

// A round button that shows an icon: IconButton { control: screen.btnPlay; glyph: Icons.play }.
// A toggle shows its selection in the accent colour.
T.AbstractButton {
    id: look

    required property Button control
    property string glyph
    // Over a busy picture the button carries its own backing.
    property bool backed: true

    objectName: control.objectName
    visible: control.visible || control.includeInLayout
    opacity: !control.visible ? 0 : enabled ? 1 : 0.4
    enabled: control.enabled && control.visible
    checked: control.selected
    focusPolicy: Qt.NoFocus
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    Accessible.name: control.label
    onClicked: control.click()

    background: Rectangle {
        radius: width / 2
        color: look.down ? Theme.accentPressed : look.checked ? Theme.accent
                         : look.backed ? Theme.surfaceRaised : "transparent"
        border.color: look.backed && !look.checked ? Theme.stroke : "transparent"
        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }

    contentItem: Icon {
        glyph: look.glyph
        color: look.checked || look.down ? Theme.onAccent : Theme.text
    }
}
