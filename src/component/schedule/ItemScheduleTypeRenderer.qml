import QtQuick
import ui
import component

// A schedule-type tab: its picture alone, or the packaged one when it has none, on a background that darkens while
// the tab is selected. The tab list's width is shared by its tabs, at most five to a width.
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
        objectName: "scheduleTabPicture" + tab.index
        anchors { fill: parent; margins: Theme.spacing }
        cached: false
        address: tab.screen.tabPicture(tab.item.thumbnail, Math.round(height))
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
