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

/// The dialogs of the account and billing areas that the catalogue opens. Each area provides its maker when the
/// client starts; until one does, the opener gets null and the action that needed it does nothing.
struct CatalogueDialogs {
    /// The small login dialog; it closes with commit after a login that stored the customer.
    static inline std::function<ui::Popup*(QObject* owner)> loginDialog;
    /// The question before paying, with a `message` property and the signal `onSubscribeClicked()` of its OK.
    static inline std::function<ui::Popup*(QObject* owner)> payConfirmation;
    /// The purchase through a provider, with `message` and `currentState` properties and the signal
    /// `OnDialogSubscriptionSucceed()` once the provider accepted the payment.
    static inline std::function<ui::Popup*(QObject* owner, const VideoPurchaseOrder& order)> videoPurchase;
};

/// Runs an action at each emission of a signal named by its signature, such as "onSubscribeClicked()", for the
/// dialogs above whose classes the catalogue does not know. Deleting the relay ends it; it ends with `context`.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    /// Null when `sender` has no such signal.
    static SignalRelay* connect(QObject* sender, const char* signature, QObject* context, std::function<void()> action);

public slots:
    void fire() { action_(); }

private:
    using QObject::QObject;
    std::function<void()> action_;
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

} // namespace component
