/*
 * Passes customers on to UserActivity, copying a service's answer first; a null answer is stored
 * as null and returned as null.
 */
#include "component/account/AccountStore.h"

#include "core/UserActivity.h"

namespace component {

std::shared_ptr<model::Customer> storeCustomer(const std::shared_ptr<model::Customer>& answer)
{
    auto own = answer ? model::copy(*answer) : nullptr;
    core::UserActivity::getInstance().saveCustomer(own.get());
    return own;
}

void storeAgain(const model::Customer* customer)
{
    core::UserActivity::getInstance().saveCustomer(customer);
}

} // namespace component
