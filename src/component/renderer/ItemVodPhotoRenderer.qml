import QtQuick
import ui

// A photo of the gallery across the whole width.
ListRow {
    id: row

    implicitHeight: width * 9 / 16

    Image {
        anchors.fill: parent
        source: row.item.thumbnail !== "" ? row.item.thumbnail + "&w=" + Math.round(row.width) : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.max(1, Math.round(row.width))
    }
}
