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

    plans: ListLook {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, Theme.fontSize * 13)
        control: layout.screen.productList
        orientation: ListView.Horizontal
        delegate: ItemSubscriptionRenderer {
            id: entry
            card: layout.screen.planCard(entry.index)
        }
    }
}
