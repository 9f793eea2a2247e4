#pragma once

#include "component/CatalogueDialogs.h"
#include "core/UserActivity.h"
#include "demo/Servers.h"
#include "model/Comment.h"
#include "platform/ui/Popup.h"
#include "services/CustomerServices.h"
#include "support/Stage.h"
#include "support/Waiting.h"
#include "support/client/ServiceClient.h"
#include "support/mainview/FakeMainView.h"

// What the catalogue's screens need around them in a test: a main view that records what they ask of it, and the
// dialogs of the account and billing areas: the billing area's own question before paying, and small stand-ins of the
// login and the purchase, real enough to be tapped through.
namespace vodtest {

/// The small login dialog: its one button logs the first demo account in through the service and closes with
/// commit once that customer is stored.
class FakeLoginDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnFakeLogin)

    explicit FakeLoginDialog(QObject* owner = nullptr);
};

/// The purchase through a provider: its pay button reports a purchase the provider accepted.
class FakeVideoPurchase : public component::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnFakePay)

    explicit FakeVideoPurchase(QObject* owner = nullptr);

    static inline int made = 0;
    static inline component::VideoPurchaseOrder lastOrder;
};

/// The comments that a screen's comment list shows, top first.
QList<model::Comment*> commentsShown(const ui::ListControl& list);

/// A catalogue test: the stand-ins, a stage, the main view on it and the dialogs of the other areas.
class CatalogueTest : public support::ServiceClientTest {
protected:
    explicit CatalogueTest(QSize size = {1280, 720});
    ~CatalogueTest() override;

    /// Puts `screen` in the main view, filling it.
    void show(QQuickItem& screen);
    /// Scrolls the page that holds the item of that name until the item shows whole, as a viewer's swipe would.
    void bringIntoView(const QString& name);
    /// Stores the first demo account as the logged-in customer.
    void logIn();

    support::Stage stage;
    support::FakeMainView main;
};

} // namespace vodtest
