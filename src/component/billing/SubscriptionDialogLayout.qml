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

    bodyHeight: layout.screen.productList.visible ? cards.wanted : -1
    plans: PlanCards {
        id: cards
        anchors.fill: parent
        control: layout.screen.productList
        chooser: layout.screen
    }
}
