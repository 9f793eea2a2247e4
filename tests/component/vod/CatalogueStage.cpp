#include "CatalogueStage.h"

#include "component/billing/AlertSubscribe.h"
#include "platform/ui/Translations.h"
#include "support/Placement.h"

namespace vodtest {
namespace {

/// Logs the first demo account in, as the login dialog does, and stores the customer; runs `done` after.
void logInThroughService(const std::function<void()>& done)
{
    auto& customers = services::CustomerServices::getInstance();
    // Serves as the context of a connection meant for one login. Its deletion ends the connection,
    // so later logins do not run an old `done`; without it they would pile up. The service owns it
    // in case no login completes.
    auto* wait = new QObject(&customers);
    QObject::connect(&customers, &services::CustomerServices::HTTPLoginCompleted, wait, [wait, done, &customers] {
        wait->deleteLater();
        core::UserActivity::getInstance().saveCustomer(customers.customer().get());
        done();
    });
    const auto account = demo::Servers::demoAccounts().front();
    util::Params fields{{"email", account.email}, {"password", account.password}};
    customers.login(fields);
}

} // namespace

// Gives one entry per row in row order, null where a row holds something other than a comment. A
// list without a model gives an empty result.
QList<model::Comment*> commentsShown(const ui::ListControl& list)
{
    QList<model::Comment*> comments;
    const QAbstractItemModel* model = list.model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        comments.push_back(
            qobject_cast<model::Comment*>(model->data(model->index(row, 0), Qt::UserRole).value<QObject*>()));
    return comments;
}

FakeLoginDialog::FakeLoginDialog(QObject* owner) : ui::Popup(owner)
{
    // The dialog closes with true after the customer is stored, so whoever hears the close finds
    // the customer logged in.
    connect(btnFakeLogin(), &ui::Button::clicked, this, [this] { logInThroughService([this] { close(true); }); });
}

FakeVideoPurchase::FakeVideoPurchase(QObject* owner) : PurchaseDialog(owner)
{
    // Counts the dialogs built since the fixture began, which lets a test tell whether one was
    // asked for at all.
    ++made;
    connect(btnFakePay(), &ui::Button::clicked, this, &FakeVideoPurchase::OnDialogSubscriptionSucceed);
}

CatalogueTest::CatalogueTest(QSize size) : stage(size)
{
    // The client starts in the saved language, English on a first run.
    ui::useLanguage("en_US");
    component::CatalogueDialogs::loginDialog = [](QObject* owner) { return new FakeLoginDialog(owner); };
    component::CatalogueDialogs::payConfirmation = [](QObject* owner) { return new component::AlertSubscribe(owner); };
    component::CatalogueDialogs::videoPurchase = [](QObject* owner, const component::VideoPurchaseOrder& order) {
        FakeVideoPurchase::lastOrder = order;
        return new FakeVideoPurchase(owner);
    };
    // Static, so it would otherwise carry over from the previous test. lastOrder is not reset and
    // means something only once made is above 0.
    FakeVideoPurchase::made = 0;
    main.setCurrentState("vodViewState");
    stage.show(main);
}

CatalogueTest::~CatalogueTest()
{
    component::CatalogueDialogs::loginDialog = {};
    component::CatalogueDialogs::payConfirmation = {};
    component::CatalogueDialogs::videoPurchase = {};
}

void CatalogueTest::show(QQuickItem& screen)
{
    main.hold(screen);
    stage.settle();
}

void CatalogueTest::bringIntoView(const QString& name)
{
    stage.settle();
    QQuickItem* item = stage.find(name);
    // Leaves the function when the item is missing, before the pointer is followed below.
    ASSERT_TRUE(item) << name.toStdString();
    support::scrollIntoView(*item);
    stage.settle();
}

void CatalogueTest::logIn()
{
    bool stored = false;
    // Returns to the test after the answer has come and the customer is stored, so a test may read
    // the customer straight away.
    logInThroughService([&stored] { stored = true; });
    ASSERT_TRUE(support::eventually([&stored] { return stored; }));
}

} // namespace vodtest
