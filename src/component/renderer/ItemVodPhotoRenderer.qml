import QtQuick
import ui
import component

// A photo of the gallery across the whole width, or as wide as fits the gallery's height on a short window.
ListRow {
    id: row

    implicitHeight: Math.min(width * 9 / 16, ListView.view ? ListView.view.height : width)

    PosterImage {
        anchors.fill: parent
        address: Pictures.sized(row.item.thumbnail, row.width)
        whole: true
    }
}
