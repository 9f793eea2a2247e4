#pragma once

#include "model/PaymentProviderModel.h"
#include "model/Product.h"
#include "model/SubscriptionModel.h"
#include "platform/ui/Popup.h"

#include <functional>
#include <memory>

namespace component {

/// What the paid-video gate hands to the purchase of one video through a payment provider.
struct VideoPurchaseOrder {
    std::shared_ptr<model::Product> content;
    QList<std::shared_ptr<model::SubscriptionModel>> plans;
    QList<std::shared_ptr<model::PaymentProviderModel>> providers;
};

/// The question before paying for a video; its OK asks for the purchase.
class PayConfirmation : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Open an AlertSubscribe.")
    ZELVO_PROPERTY(QString, message)
signals:
    void onSubscribeClicked();

protected:
    using Popup::Popup;
};

/// A dialog through which something is paid for: its status line, and the event of a payment the provider accepted.
class PurchaseDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Open a SubscriptionDialog or a SubscriptionVODDialog.")
    ZELVO_PROPERTY(QString, message)
signals:
    void OnDialogSubscriptionSucceed();

protected:
    using Popup::Popup;
};

/// The dialogs of the account and billing areas that the catalogue opens. Each area provides its maker when the
/// client starts; until one does, the opener gets null and the action that needed it does nothing.
struct CatalogueDialogs {
    /// The small login dialog; it closes with commit after a login that stored the customer.
    static inline std::function<ui::Popup*(QObject* owner)> loginDialog;
    static inline std::function<PayConfirmation*(QObject* owner)> payConfirmation;
    /// The purchase of one video through a provider, which it opens in the state "paymentprovider".
    static inline std::function<PurchaseDialog*(QObject* owner, const VideoPurchaseOrder& order)> videoPurchase;
};

/// A record with every field at its default, as one built from an empty answer.
template <class T>
std::shared_ptr<T> newRecord()
{
    static const json::Value none = json::Value::object();
    return model::make<T>(&none);
}

/// Whether a customer with an id is stored: the test before every action that needs one.
bool customerLoggedIn();

/// Opens the login dialog over `owner`, at its size and not modal, for one use; null when none is provided.
ui::Popup* openLoginDialog(QQuickItem& owner);

/// Whether a customer is logged in, as an action that needs one asks first; if not, the login dialog opens over
/// `owner` instead.
bool loggedInOrAsked(QQuickItem& owner);

} // namespace component
