import QtQuick
import ui
import gallery

// A still of a programme: a dusky sky over a skyline, with the programme's title in the corner.
Rectangle {
    required property Backdrop screen

    gradient: Gradient {
        GradientStop { position: 0; color: "#1b2a4a" }
        GradientStop { position: 0.55; color: "#6d3b5e" }
        GradientStop { position: 0.75; color: "#d9825b" }
        GradientStop { position: 1; color: "#24161f" }
    }

    Rectangle {
        x: parent.width * 0.62
        y: parent.height * 0.38
        width: parent.height * 0.22
        height: width
        radius: width / 2
        color: "#f7c77e"
        opacity: 0.85
    }

    Row {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: parent.height * 0.12 }
        height: parent.height * 0.3
        Repeater {
            model: [0.55, 0.8, 0.4, 0.95, 0.6, 0.7, 0.35, 0.9, 0.5, 0.75, 0.45, 0.85]
            Rectangle {
                required property real modelData
                anchors.bottom: parent.bottom
                width: parent.width / 12
                height: parent.height * modelData
                color: "#140d14"
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.12
        color: "#140d14"
    }

    Text {
        anchors { left: parent.left; top: parent.top; margins: Theme.spacingLarge * 2 }
        text: "Harbour Lights · Live"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
        color: Theme.text
        style: Text.Raised
        styleColor: "#80000000"
    }
}
