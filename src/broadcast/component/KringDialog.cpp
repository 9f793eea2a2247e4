/*
 * Builds the buttons of the call dialog and the states that swap them, and turns each click into a
 * commit close with a result map. No call logic lives here: BroadcastController picks the state
 * and acts on the code when the dialog closes.
 */
#include "broadcast/component/KringDialog.h"

namespace broadcast {

KringDialog::KringDialog(QObject* owner) : ui::Popup(owner)
{
    btnCancel()->label("Cancel");
    btnAccept()->label("Accept");
    btnReject()->label("Reject");
    // These two start hidden because "call" lists no changes of its own; "dial" shows them and
    // takes Cancel out of the layout.
    btnAccept()->show(false);
    btnReject()->show(false);
    defineStates({
        {"call"},
        {"dial",
         {{btnCancel(), "visible", false},
          {btnCancel(), "includeInLayout", false},
          {btnAccept(), "visible", true},
          {btnAccept(), "includeInLayout", true},
          {btnReject(), "visible", true},
          {btnReject(), "includeInLayout", true}}},
        {"rejected", {{btnCancel(), "label", QStringLiteral("Close")}}},
    });
    connect(btnCancel(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"rcode", -1}}); });
    connect(btnAccept(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"rcode", 1}}); });
    connect(btnReject(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"rcode", 0}}); });
}

void KringDialog::open(QQuickItem* owner, bool modal)
{
    if (isOpen())
        return;
    ui::Popup::open(owner, modal);
}

} // namespace broadcast
