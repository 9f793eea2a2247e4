pragma ComponentBehavior: Bound

import QtQuick
import ui

// The plans of a chooser as cards: side by side where three of them fit, and one above the other, as rows the width
// of the window, where they do not, as on a phone held upright.
ListLook {
    id: cards

    // The chooser whose plans these are; its planCard(index) gives what a card shows: `name`, `price`, `validity`.
    required property var chooser

    readonly property bool stacked: width < 9 * Theme.touchTarget
    readonly property int rowHeight: Math.round(Theme.fontSize * 5.5)
    // The room the cards ask of the chooser, which scrolls them where it has less.
    readonly property real wanted: stacked ? count * rowHeight : Theme.fontSize * 13

    orientation: stacked ? ListView.Vertical : ListView.Horizontal
    delegate: ItemSubscriptionRenderer {
        id: plan
        card: cards.chooser.planCard(plan.index)
        stacked: cards.stacked
        rowHeight: cards.rowHeight
    }
}
