#pragma once

#include "broadcast/model/Customer.h"
#include "model/Customer.h"
#include "platform/base/Instance.h"

#include <memory>

namespace broadcast {

/// The camera module's view of the preferences store: the stored customer and the device's mobile id, under the
/// same keys as the rest of the client, with the password kept sealed as there.
class UserActivity {
public:
    static UserActivity& getInstance();

    /// The module's fields over the stored customer's; null clears it.
    void saveCustomer(const Customer* customer);
    /// The whole record, as a login answer gives it.
    void saveCustomer(const model::Customer& customer);
    /// Null when nothing is stored.
    std::shared_ptr<Customer> getCustomer() const;
    void saveMobileId(const QString& mobileId);
    QString getMobileId() const;

private:
    friend UserActivity& base::instance<UserActivity>();
    UserActivity() = default;
};

} // namespace broadcast
