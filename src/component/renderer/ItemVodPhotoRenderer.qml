import QtQuick
import ui

// A photo of the gallery across the whole width, or as wide as fits the gallery's height on a short window.
ListRow {
    id: row

    implicitHeight: Math.min(width * 9 / 16, ListView.view ? ListView.view.height : width)

    Image {
        anchors.fill: parent
        source: row.item.thumbnail !== "" ? row.item.thumbnail + "&w=" + Math.round(row.width) : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.max(1, Math.round(row.width))
    }
}
