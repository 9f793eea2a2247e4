pragma ComponentBehavior: Bound

import QtQuick
import ui
import component

PaymentDialogBody {
    id: layout

    required property SubscriptionDialog screen

    dialog: screen
    heading: qsTrId("billing_heading_plans")
    glyph: Icons.liveTv

    bodyHeight: layout.screen.productList.visible ? Theme.fontSize * 13 : -1
    plans: ListLook {
        anchors.fill: parent
        control: layout.screen.productList
        orientation: ListView.Horizontal
        delegate: ItemSubscriptionRenderer {
            id: entry
            card: layout.screen.planCard(entry.index)
        }
    }
}
