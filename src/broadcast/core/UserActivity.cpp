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
    // The stored record knows more than this module (the mobile number, the birthday, the gender): the same
    // customer keeps those, with the module's fields written over them.
    json::Value fields = json::Value::object();
    if (const auto stored = core::UserActivity::getInstance().getCustomer();
        stored && stored->customer_id() == customer->customer_id())
        fields = stored->toJson();
    fields.update(customer->toJson());
    saveCustomer(*model::make<model::Customer>(&fields));
}

void UserActivity::saveCustomer(const model::Customer& customer)
{
    core::UserActivity::getInstance().saveCustomer(&customer);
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
