import QtQuick
import ui
import component

// What the package page and dialog show: the packages, one row each.
Item {
    id: body

    property var content: null

    Loader {
        anchors.fill: parent
        active: body.content !== null
        sourceComponent: ListLook {
            id: list
            readonly property var content: body.content
            control: content.packageTypeList
            delegate: ItemPackageTypeRenderer {
                pack: item ? list.content.packageRow(index) : ({})
                onBuyClicked: list.content.btnBuyClickHandle(index)
            }
        }
    }
}
