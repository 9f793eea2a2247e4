#include "broadcast/core/UserActivity.h"

#include "core/UserActivity.h"

namespace broadcast {

UserActivity& UserActivity::getInstance()
{
    return base::instance<UserActivity>();
}

void UserActivity::saveCustomer(const Customer* customer)
{
    if (!customer) {
        core::UserActivity::getInstance().saveCustomer(nullptr);
        return;
    }
    // The shared store seals the password; it takes the fields by name.
    const json::Value fields = customer->toJson();
    auto shared = model::make<model::Customer>(&fields);
    core::UserActivity::getInstance().saveCustomer(shared.get());
}

std::shared_ptr<Customer> UserActivity::getCustomer() const
{
    const auto stored = core::UserActivity::getInstance().getCustomer();
    if (!stored)
        return nullptr;
    const json::Value fields = stored->toJson();
    return model::make<Customer>(&fields);
}

void UserActivity::saveMobileId(const QString& mobileId)
{
    core::UserActivity::getInstance().saveMobileId(mobileId);
}

QString UserActivity::getMobileId() const
{
    return core::UserActivity::getInstance().getMobileId();
}

} // namespace broadcast
