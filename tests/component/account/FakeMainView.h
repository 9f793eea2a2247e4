#pragma once

#include "core/UserActivity.h"
#include "services/CustomerServices.h"
#include "support/mainview/FakeMainView.h"

namespace accounttest {

/// The main view of the tests, whose logout ends the account as the controller does it, without the players.
class FakeMainView : public support::FakeMainView {
public:
    void doLogout() override
    {
        support::FakeMainView::doLogout();
        services::CustomerServices::getInstance().customer(nullptr);
        core::UserActivity::getInstance().saveCustomer(nullptr);
    }
};

} // namespace accounttest
