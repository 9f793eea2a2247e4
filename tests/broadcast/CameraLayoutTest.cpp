/*
 * Leads one camera screen through its states on an upright phone window and checks after each step
 * that no control is misplaced. The walk goes from the login over the camera's panels and the
 * broadcast dialog to the player and a call. Each state grows out of the one before, so a step
 * cannot be moved without looking at what it leaves open.
 */
#include "CameraFixture.h"
#include "broadcast/component/BroadcastDialog.h"
#include "broadcast/component/LoginDialog.h"
#include "broadcast/services/ContentServices.h"
#include "support/Placement.h"

namespace {

/// The camera screen on a phone's window, upright.
class CameraLayout : public cameratest::CameraTest, public testing::WithParamInterface<QSize> {
protected:
    broadcast::BroadcastControllerView& openOnPhone()
    {
        // The screen goes on the stage with the parameter's size, not on the fixture's own stage,
        // which is fixed at 960 by 540.
        screen = std::make_unique<broadcast::BroadcastControllerView>();
        phone.show(*screen);
        phone.settle();
        return *screen;
    }

    /// Whether every named control on show lies inside the window, once what moves has come to rest.
    void expectEverythingInside(const char* state)
    {
        // The list is filled afresh at each try, so a failure names the controls that were
        // misplaced at the last one.
        QStringList misplaced;
        const bool inside = support::eventually([&] {
            misplaced = support::misplacedControls(phone.window());
            return misplaced.isEmpty();
        });
        EXPECT_TRUE(inside) << state << ": " << misplaced.join(", ").toStdString();
    }

    support::Stage phone{GetParam()};
};

TEST_P(CameraLayout, EveryControlOfEveryStateLiesInsideTheWindow)
{
    auto& screen = openOnPhone();
    ASSERT_TRUE(screen.controller()->loginDialog());
    expectEverythingInside("the login");
    // The refusal is written straight into the dialog, so this state needs no answer from the
    // server.
    screen.controller()->loginDialog()->message()->text("Invalid user id and password");
    expectEverythingInside("the login refused");
    screen.controller()->loginDialog()->cancel();

    expectEverythingInside("the camera");
    for (const char* panel : {"btnVideoList", "btnFriendList", "btnCamera"}) {
        phone.tap(panel);
        expectEverythingInside(panel);
        phone.tap(panel);
    }

    phone.tap("btnRecord");
    broadcast::BroadcastDialog* dialog = screen.cameraView()->dialog();
    ASSERT_TRUE(dialog);
    // The categories come from the service. Waiting for all four means that the menu is measured
    // with its rows in it.
    ASSERT_EVENTUALLY(broadcast::ContentServices::getInstance().contentCategoryList()->size() == 4);
    phone.tap("category_name");
    expectEverythingInside("the broadcast's categories");
    // Neither title nor category has been filled in, so the confirm is refused and the dialog
    // stays up with its message.
    dialog->confirm();
    expectEverythingInside("the broadcast refused");
    phone.tap("btnCancel");

    screen.controller()->play("b1");
    ASSERT_EVENTUALLY(screen.playerView()->player().netStream());
    phone.tap(support::Stage::find("btnSetting", *screen.playerView()));
    expectEverythingInside("the corner frame and the resolutions");

    broadcast::Customer nobody;
    nobody.email("nobody@zelvo.test");
    nobody.display_name("Somebody with a rather long name");
    // The login was cancelled and no customer is stored, so the call service is started by hand
    // before the call.
    screen.controller()->initTelephony();
    screen.controller()->videoCall(nobody);
    expectEverythingInside("a call");
}

INSTANTIATE_TEST_SUITE_P(Phones, CameraLayout, testing::Values(QSize(480, 800), QSize(720, 1280)));

} // namespace
