/*
 * Opens the account dialogs and pages at two phone sizes and checks that no named control lies
 * outside the window. Dialogs go through openTurned(), which opens them in landscape and then
 * turns the window, so that they have to follow the new size; pages go through showPage(), which
 * sets the size first. misplaced() then gathers the strays under the name of the state or page,
 * and an empty list is a pass. One further test checks that a field stays above the on-screen
 * keyboard while it is typed into.
 */
#include "AccountFixture.h"
#include "component/account/AboutForm.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginDialog.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/LoginForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/MyGroupForm.h"
#include "component/account/SettingForm.h"
#include "component/account/TransactionHistoryForm.h"
#include "component/account/Tutorial.h"
#include "component/account/VideoFormatForm.h"
#include "component/account/ZelvoLinkoForm.h"
#include "platform/ui/Theme.h"
#include "support/Placement.h"

namespace accounttest {
namespace {

/// The account screens on a phone, held upright or turned: every named control on show lies inside the window.
class AccountAtPhoneSize : public AccountTest, public testing::WithParamInterface<QSize> {
protected:
    // Pop-ups stand in their places at once, as in still pictures.
    AccountAtPhoneSize() { theme.animated(false); }
    // The theme belongs to the engine and outlives the test, so animation is switched on again for
    // the tests that follow.
    ~AccountAtPhoneSize() override { theme.animated(true); }

    /// Opens a dialog as the controller does, at the landscape size, and turns the device to the size under test.
    template <class Dialog>
    Dialog& openTurned()
    {
        // Landscape comes first even if an earlier dialog in the same test has left the window at
        // the size under test; otherwise there would be no turn to follow.
        stage.window().resize(800, 480);
        auto* dialog = new Dialog(&stage.root());
        dialog->open(&stage.root());
        stage.settle();
        stage.window().resize(GetParam());
        EXPECT_EVENTUALLY(dialog->size() == QSizeF(GetParam())) << "the dialog follows the turn";
        return *dialog;
    }

    template <class Page>
    Page& showPage(Page& page)
    {
        stage.window().resize(GetParam());
        EXPECT_EVENTUALLY(stage.root().size() == QSizeF(GetParam()));
        stage.show(view);
        view.hold(page);
        stage.settle();
        return page;
    }

    /// What lies outside the window, labelled with what was on show.
    QStringList misplaced(const QString& what)
    {
        // A state change can move controls, so the layout has to come to rest before positions are
        // read.
        stage.settle();
        QStringList found;
        for (const QString& control : support::misplacedControls(stage.window()))
            found << what + ": " + control;
        return found;
    }

    ui::Theme& theme = ui::Theme::of(ui::engine());
    FakeMainView view;
};

} // namespace

TEST_P(AccountAtPhoneSize, TheAccountDialogFitsInEveryState)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    auto& dialog = openTurned<component::LoginDialogFull>();
    dialog.showWarning("The e-mail address or the password is not right, or the account is not verified yet.");
    for (const char* state : {"edit_profile", "login", "signup", "forget_password", "profile"}) {
        dialog.setCurrentState(state);
        EXPECT_EQ(misplaced(state), QStringList());
    }
}

TEST_P(AccountAtPhoneSize, TheSmallLoginDialogFits)
{
    openTurned<component::LoginDialog>();
    EXPECT_EQ(misplaced("login"), QStringList());
}

TEST_P(AccountAtPhoneSize, TheAccountPageFitsInEveryState)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    component::LoginForm page;
    showPage(page);
    for (const char* state : {"edit_profile", "login", "signup", "forget_password", "resend_activation", "profile"}) {
        page.setCurrentState(state);
        EXPECT_EQ(misplaced(state), QStringList());
    }
}

TEST_P(AccountAtPhoneSize, TheListSettingAndInformationPagesFit)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    component::MyActivityForm history;
    component::MyGroupForm groups;
    component::TransactionHistoryForm transactions;
    component::SettingForm settings;
    component::LanguageForm language;
    component::VideoFormatForm videoFormat;
    component::Tutorial tutorial;
    component::AboutForm about;
    component::FeedbackForm feedback;
    component::ZelvoLinkoForm links;
    const std::pair<const char*, ui::Screen*> pages[] = {
        {"history", &history},   {"groups", &groups},     {"transactions", &transactions},
        {"settings", &settings}, {"language", &language}, {"video format", &videoFormat},
        {"tutorial", &tutorial}, {"about", &about},       {"feedback", &feedback},
        {"links", &links},
    };
    for (const auto& [name, page] : pages) {
        showPage(*page);
        EXPECT_EQ(misplaced(name), QStringList());
        // Takes the page out of the view, so that it does not lie under the next one and have its
        // controls reported under the wrong name.
        page->setParentItem(nullptr);
    }
}

TEST_P(AccountAtPhoneSize, TheChoiceAndFeedbackDialogsFit)
{
    // A stray control found here would belong to the bare stage and would spoil the results for
    // the dialogs below.
    EXPECT_EQ(misplaced("language"), QStringList()) << "nothing before";
    openTurned<component::LanguageDialog>();
    EXPECT_EQ(misplaced("language"), QStringList());
    openTurned<component::VideoFormatDialog>();
    EXPECT_EQ(misplaced("video format"), QStringList());
    openTurned<component::FeedbackDialog>();
    EXPECT_EQ(misplaced("feedback"), QStringList());
}

TEST_P(AccountAtPhoneSize, TheFieldBeingTypedIntoStaysInSightAboveTheKeyboard)
{
    auto& dialog = openTurned<component::LoginDialogFull>();
    dialog.setCurrentState("signup");
    stage.settle();
    // The position is recorded with the sign-up form laid out and the keyboard closed, for the
    // comparison at the end.
    const QPointF before = stage.find("repassword")->mapToScene(QPointF());
    stage.tap("repassword");
    ASSERT_TRUE(stage.showing("keyPanel"));
    // Scene coordinates give the field and the key panel a common origin, whatever parents they
    // sit in.
    const auto sceneRect = [&](const char* name) {
        QQuickItem* item = stage.find(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // The y axis points down: the field's lower edge must not pass the panel's upper edge, and the
    // field must not be pushed out at the top either.
    EXPECT_LE(sceneRect("repassword").bottom(), sceneRect("keyPanel").top());
    EXPECT_GE(sceneRect("repassword").top(), 0);
    tapKeys("abc");
    EXPECT_EQ(dialog.repassword()->text(), "abc");

    stage.tap("btnDone");
    stage.settle();
    EXPECT_EQ(stage.find("repassword")->mapToScene(QPointF()), before) << "the form is back in its place";
}

// Both sizes are portrait, so both differ from the 800 by 480 at which dialogs open. The size also
// makes the suffix of the test's name, such as 480x800, built from letters and digits, which
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Phones, AccountAtPhoneSize, testing::Values(QSize(480, 800), QSize(720, 1280)), [](const auto& size) {
        return QStringLiteral("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace accounttest
