/*
 * Remembers the payment type and the provider service last chosen and fills in the SMS text. Each
 * choice is written both to a member and to the preferences; reading rebuilds the record from the
 * stored object and falls back to the member when the store holds none. parseSMSText() reads the
 * provider the same way.
 */
#include "manager/PaymentManager.h"

#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace manager {
namespace {

storage::Preferences& store()
{
    return storage::Preferences::instance();
}

QString replacedFirst(QString text, const QString& placeholder, const QString& value)
{
    // For "BUY $package_id" and the value "12" the match is at 4, and its 11 characters are
    // replaced, giving "BUY 12". Later occurrences stay as they are.
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}

} // namespace

PaymentManager& PaymentManager::instance()
{
    return base::instance<PaymentManager>();
}

std::shared_ptr<model::PaymentType> PaymentManager::selectedPaymentType() const
{
    const json::Value stored = store().value(PAYMENT_TYPE);
    return stored.is_object() ? model::make<model::PaymentType>(&stored) : paymentType_;
}

void PaymentManager::selectedPaymentType(const model::PaymentType* type)
{
    // Null has to clear the member as well as the store, or the getter would fall back to the
    // earlier choice.
    paymentType_ = type ? model::copy(*type) : nullptr;
    store().setValue(PAYMENT_TYPE, type ? type->toJson() : json::Value());
}

std::shared_ptr<model::ProviderService> PaymentManager::selectedProviderService() const
{
    const json::Value stored = store().value(PROVIDER_SERVICE);
    // With nothing stored the caller shares the kept object itself; otherwise each call builds a
    // new one.
    if (!stored.is_object())
        return providerService_;
    auto service = std::make_shared<model::ProviderService>();
    service->autoFillValuesByObject(stored);
    return service;
}

void PaymentManager::selectedProviderService(const model::ProviderService& service)
{
    qCDebug(debugLog).noquote() << "saving selected provider to persistence:" << service.provider_name();
    providerService_ = model::copy(service);
    store().setValue(PROVIDER_SERVICE, service.toJson());
}

QString PaymentManager::parseSMSText(const QString& appsId, const QString& packageId, const QString& accountId) const
{
    const auto service = selectedProviderService();
    if (!service)
        return {};
    QString text = replacedFirst(service->text_format(), "$apps_id", appsId);
    text = replacedFirst(text, "$package_id", packageId);
    return replacedFirst(text, "$account_id", accountId);
}

} // namespace manager
