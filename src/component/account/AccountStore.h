#pragma once

#include "model/Customer.h"

#include <memory>

namespace component {

/// The account screens' side of the stored customer: a separate record of the service's, stored at once (none
/// clears the store), so that a screen that changes its record changes neither the service's nor the stored one
/// until it stores again.
std::shared_ptr<model::Customer> storeCustomer(const std::shared_ptr<model::Customer>& answer);
/// Stores the screen's record as it is now.
void storeAgain(const model::Customer* customer);

} // namespace component
