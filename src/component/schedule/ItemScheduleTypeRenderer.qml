import QtQuick
import ui
import component

// A schedule-type tab: its picture, or its name when it has none, on a background that darkens while the tab is
// selected. The tab list's width
// is shared by its tabs, at most five to a width.
Item {
    id: tab

    required property int index
    required property var item
    required property ScheduleList screen

    width: ListView.view ? ListView.view.width / Math.max(1, Math.min(ListView.view.count, 5)) : implicitWidth
    height: ListView.view ? ListView.view.height : implicitHeight

    state: ListView.isCurrentItem ? "selected" : hover.hovered ? "hovered" : "normal"
    states: [
        State { name: "normal"; PropertyChanges { tabHeader.opacity: 0.3 } },
        State { name: "hovered" },
        State { name: "selected"; PropertyChanges { tabHeader.opacity: 0.6; marker.visible: true } }
    ]

    HoverHandler { id: hover }

    Rectangle {
        id: tabHeader
        objectName: "scheduleTab" + tab.index
        width: tab.width
        height: tab.height
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        opacity: 0.3
    }
    Picture {
        id: thumbnail
        objectName: "scheduleTabPicture" + tab.index
        anchors { fill: parent; margins: Theme.spacing }
        cached: false
        address: tab.screen.tabPicture(tab.item.thumbnail, Math.round(height))
        visible: tab.item.thumbnail !== ""
    }
    Text {
        objectName: "scheduleTabName" + tab.index
        anchors { fill: parent; margins: Theme.spacing }
        visible: !thumbnail.visible
        text: tab.item.schedule_type_name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long name in a large type shrinks to the small size before it is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        font.weight: tab.state === "selected" ? Font.Bold : Font.Normal
        color: tab.state === "selected" ? Theme.text : Theme.textSecondary
    }
    Rectangle {
        id: marker
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 3
        radius: 1.5
        color: Theme.accent
    }
}
