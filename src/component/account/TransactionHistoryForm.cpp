/*
 * Shows the summary list held by CustomerServices, with a note while it is empty. init() sends two
 * requests for the stored customer, but only the summary list feeds the control here.
 */
#include "component/account/TransactionHistoryForm.h"

#include "core/UserActivity.h"
#include "services/CustomerServices.h"

namespace component {

using services::CustomerServices;

TransactionHistoryForm::TransactionHistoryForm()
{
    auto& summary = CustomerServices::getInstance().summaryTransactionList();
    summaryTransactionList()->setModel(&summary);
    const auto follow = [this, &summary] { emptyNote()->show(summary.empty()); };
    connect(&summary, &base::ListModel::changed, this, follow);
    // Covers a summary that is already loaded, for which no change need follow.
    follow();
}

void TransactionHistoryForm::init()
{
    const auto stored = core::UserActivity::getInstance().getCustomer();
    // Without a stored customer neither request is sent.
    if (!stored)
        return;
    CustomerServices& service = CustomerServices::getInstance();
    util::Params summary{{"customer_id", stored->customer_id()}};
    service.getSummaryTransactionList(summary);
    util::Params history{{"customer_id", stored->customer_id()}};
    service.getTransactionHistoryList(history);
}

} // namespace component
