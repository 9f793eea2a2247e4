/*
 * Shows the alerts a tested page raises in a real AlertDialog, while the base class still records
 * the calls.
 */
#pragma once

#include "component/kit/AlertDialog.h"
#include "support/mainview/FakeMainView.h"

namespace billingtest {

/// The main view of the tests, with a real second message box.
class FakeMainView : public support::FakeMainView {
public:
    void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback = {}) override
    {
        // The base gets an empty callback; the real one goes to the box, so closing the box can
        // run it.
        support::FakeMainView::onAlert(message, busy, close, {});
        if (!box.isOpen())
            box.open(this);
        box.message(message);
        box.progressIndicator()->show(busy);
        box.btnClose()->show(close);
        if (callback)
            box.setOnCloseClicked(std::move(callback));
    }
    void closeAlert() override
    {
        support::FakeMainView::closeAlert();
        box.close();
    }

    component::AlertDialog box{this};
};

} // namespace billingtest
