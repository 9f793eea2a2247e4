#pragma once

#include "FakeMainView.h"
#include "component/account/AccountHandOver.h"
#include "core/UserActivity.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

namespace accounttest {

/// Screens of the account area on a stage, against the stand-in service, with the viewer's fingers: taps on the
/// looks and typing on the form keyboard that a tap on a field opens.
class AccountTest : public support::CustomerClientTest {
protected:
    AccountTest();

    /// Taps `field`, replaces its text on the keyboard that opens, and closes the keyboard with Done.
    void fill(const QString& field, const QString& text);
    /// Taps the keys that show these characters on the keyboard that is open (letters and digits).
    void tapKeys(const QString& characters);
    /// Waits for an answer to `path` to have been asked for and to have arrived.
    void answered(const QString& path, int count = 1);

    QString storedPassword() const
    {
        const auto stored = core::UserActivity::getInstance().getCustomer();
        return stored ? stored->password() : QString("(none stored)");
    }

    QString text(const char* name) const
    {
        QQuickItem* item = stage.find(name);
        return item ? item->property("text").toString() : QString("(no %1)").arg(name);
    }

    /// Whether some item on the stage shows exactly this text.
    bool showsText(const QString& wanted)
    {
        const std::function<bool(QQuickItem*)> look = [&](QQuickItem* item) {
            if (item->isVisible() && item->property("text").toString() == wanted)
                return true;
            for (QQuickItem* child : item->childItems())
                if (look(child))
                    return true;
            return false;
        };
        return look(&stage.root());
    }

    support::ManualClock clock;
    // Tall enough for the longest form without scrolling.
    support::Stage stage{{1280, 1600}};
    component::AccountHandOver& handOver = component::AccountHandOver::instance();
};

} // namespace accounttest
