#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace core {

/// The dialogs and pages that other areas of the client provide, made by their class names ("LoginDialogFull",
/// "SubscriptionDialog", "SettingForm"...). A name that nothing provides yet makes nothing, and its opener then
/// does nothing.
class Parts {
public:
    using Maker = std::function<QObject*(QObject* owner)>;

    static void provide(const QString& name, const Maker& maker);
    /// Forgets every maker, as a new run would.
    static void forget();
    /// A new object of that name, owned by `owner`; null when none is provided.
    static QObject* make(const QString& name, QObject* owner);
};

} // namespace core
