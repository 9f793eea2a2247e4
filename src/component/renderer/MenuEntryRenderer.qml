import QtQuick
import QtQuick.Layouts
import ui
import component

// An entry of the channel menu: picture and title, and while selected the buttons of its kind under the title.
Item {
    id: entry

    required property int index
    required property var item
    required property MenuList screen

    objectName: "menuEntry" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: body.implicitHeight + 2 * Theme.spacing

    state: ListView.isCurrentItem ? screen.selectedState(item.menu_type) : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered"; PropertyChanges { backing.opacity: 0.5 } },
        State { name: "selected"; PropertyChanges { backing.opacity: 1; buttons.active: true; title.color: Theme.accent } },
        State { name: "channelState"; PropertyChanges { backing.opacity: 1; buttons.active: true } },
        State { name: "contentState"; PropertyChanges { backing.opacity: 1; buttons.active: true } },
        State { name: "linkState"; PropertyChanges { backing.opacity: 1; buttons.active: true } },
        State { name: "favState"; PropertyChanges { backing.opacity: 1; buttons.active: true } }
    ]

    HoverHandler { id: hover }

    Rectangle {
        id: backing
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.surface
        opacity: 0
    }

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        spacing: Theme.spacing

        RowLayout {
            spacing: Theme.spacingLarge
            Layout.fillWidth: true
            Picture {
                objectName: "thumbnail" + entry.index
                address: entry.item.thumbnail
                Layout.preferredWidth: Theme.touchTarget * 1.4
                Layout.preferredHeight: Theme.touchTarget
            }
            Text {
                id: title
                Layout.fillWidth: true
                text: entry.item.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSize
                font.weight: entry.ListView.isCurrentItem ? Font.DemiBold : Font.Normal
                color: Theme.text
            }
        }
        // The buttons exist only in the one selected entry, so each name stands for one look.
        Loader {
            id: buttons
            active: false
            visible: active
            Layout.fillWidth: true
            onActiveChanged: if (active) setSource(Qt.resolvedUrl("MenuEntryButtons.qml"), { screen: entry.screen })
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        height: 1
        color: Theme.stroke
    }
}
