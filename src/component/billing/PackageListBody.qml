pragma ComponentBehavior: Bound

import QtQuick
import ui
import component

// What the package page and dialog show: the packages, one row each.
ListLook {
    id: body

    required property PackageList content

    control: content.packageTypeList
    delegate: ItemPackageTypeRenderer {
        id: row
        pack: row.item ? body.content.packageRow(row.index) : ({})
        onBuyClicked: body.content.btnBuyClickHandle(row.index)
    }
}
