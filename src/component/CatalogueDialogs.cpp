#include "component/CatalogueDialogs.h"

#include "core/UserActivity.h"

namespace component {

SignalRelay* SignalRelay::connect(QObject* sender, const char* signature, QObject* context,
                                  std::function<void()> action)
{
    const int signal = sender ? sender->metaObject()->indexOfSignal(signature) : -1;
    if (signal < 0)
        return nullptr;
    auto* relay = new SignalRelay(context);
    relay->action_ = std::move(action);
    QObject::connect(sender, sender->metaObject()->method(signal), relay,
                     relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
    return relay;
}

bool customerLoggedIn()
{
    const auto customer = core::UserActivity::getInstance().getCustomer();
    return customer && !customer->customer_id().isEmpty();
}

ui::Popup* openLoginDialog(QQuickItem& owner)
{
    if (!CatalogueDialogs::loginDialog)
        return nullptr;
    ui::Popup* dialog = CatalogueDialogs::loginDialog(&owner);
    if (!dialog)
        return nullptr;
    dialog->setSize(owner.size());
    QObject::connect(dialog, &ui::Popup::closed, dialog, &QObject::deleteLater);
    dialog->open(&owner, false);
    return dialog;
}

} // namespace component
