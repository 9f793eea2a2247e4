#include "AccountFixture.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginDialog.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/VideoFormatForm.h"
#include "support/sound/SoundDevices.h"

namespace accounttest {
namespace {

class DialogClickTest : public AccountTest {
protected:
    template <class Dialog>
    Dialog& open()
    {
        auto* dialog = new Dialog(&stage.root());
        dialog->setSize(stage.root().size());
        dialog->open(&stage.root());
        stage.settle();
        return *dialog;
    }

    /// Opens the dialog, taps `control` in it and tells how many clicks were heard.
    template <class Dialog>
    int clicksOf(const char* control)
    {
        const int before = devices.opened();
        Dialog& dialog = open<Dialog>();
        stage.tap(support::Stage::find(control, dialog));
        dialog.deleteLater();
        support::processEvents();
        return devices.opened() - before;
    }

    support::SoundDevices devices;
};

} // namespace

TEST_F(DialogClickTest, EachDialogClicksWithItsOwnSoundAsTheSettingSays)
{
    const auto all = [this] {
        return QList<int>{clicksOf<component::LoginDialogFull>("btnToSignup"),
                          clicksOf<component::LoginDialog>("btnClose"), clicksOf<component::LanguageDialog>("btnClose"),
                          clicksOf<component::VideoFormatDialog>("btnClose"),
                          clicksOf<component::FeedbackDialog>("btnClose")};
    };
    EXPECT_EQ(all(), QList<int>({1, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);

    core::UserActivity::getInstance().saveAudioClickPref(false);
    EXPECT_EQ(all(), QList<int>({0, 0, 0, 0, 0}));
}

TEST_F(DialogClickTest, TheKeyboardOfTheAccountDialogClicksWithTheDialog)
{
    auto& dialog = open<component::LoginDialogFull>();
    stage.tap("email");
    const int before = devices.opened();
    tapKeys("ab");
    EXPECT_EQ(devices.opened(), before + 2);
    EXPECT_EQ(dialog.email()->text(), "ab");
}

} // namespace accounttest
