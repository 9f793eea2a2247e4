#pragma once

#include "model/PaymentType.h"
#include "model/ProviderService.h"
#include "platform/base/Instance.h"

#include <memory>

namespace manager {

/// The payment choice: the payment type and the provider service last chosen, kept for the run and in the store,
/// and the SMS text that buys a package through the chosen provider service.
class PaymentManager {
public:
    static constexpr auto PAYMENT_TYPE = "zelvo-payment-type";
    static constexpr auto PROVIDER_SERVICE = "zelvo-payment-providerservice";

    static PaymentManager& instance();

    /// The stored choice when the store holds one, else the one kept for this run; null at first.
    std::shared_ptr<model::PaymentType> selectedPaymentType() const;
    void selectedPaymentType(const model::PaymentType* type);

    std::shared_ptr<model::ProviderService> selectedProviderService() const;
    void selectedProviderService(const model::ProviderService& service);

    /// The selected provider service's `text_format` with the first "$apps_id", "$package_id" and "$account_id"
    /// replaced, in that order; empty while no provider service is selected.
    QString parseSMSText(const QString& appsId, const QString& packageId, const QString& accountId) const;

private:
    friend PaymentManager& base::instance<PaymentManager>();
    PaymentManager() = default;

    std::shared_ptr<model::PaymentType> paymentType_;
    std::shared_ptr<model::ProviderService> providerService_;
};

} // namespace manager
