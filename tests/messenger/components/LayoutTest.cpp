/*
 * Opens the messenger's screens and pop-ups with long texts and checks that their controls stay
 * inside the window. The fixture seeds the store, shows a main view on a stage and puts the panel
 * in it. A shared check then enters a state, walks it through phone and tablet sizes, and repeats
 * this in English and Chinese. One further test changes the language while the panel is open and
 * compares the texts on show with the translations.
 */
#include "component/kit/VirtualKeyboard.h"
#include "messenger/components/AlertDialog.h"
#include "messenger/components/AudioRecorderComponent.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/components/PhotoCamera.h"
#include "messenger/components/PicturePicker.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/storage/Paths.h"
#include "platform/ui/Translations.h"
#include "support/Placement.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/mainview/FakeMainView.h"

#include <QDir>

using namespace messenger;

namespace {

// A phone held either way, then a tablet: each screen is laid out again at every turn.
const QList<QSize> turns = {{480, 800}, {800, 480}, {720, 1280}, {1280, 720}, {480, 800}};
// The main view gives the panel a strip along its right edge, this wide at the least; or the whole width.
constexpr qreal narrowestPanel = 340;

/// Rows with long texts in both scripts, as a viewer's friends may have.
void seedStore()
{
    // The tables must be set up before the first save, and the rows must be there before the panel
    // is made in SetUp.
    SqlDataManager::instance().connectDataBase(Tables::DATABASE);
    Tables::setupProxies();
    for (const auto& [id, name] : {std::pair{"5002", "Bartholomew Åkesson-Lindqvist of the Harbour Lights"},
                                   std::pair{"5003", "李华李华李华李华李华李华李华李华李华李华李华"}}) {
        FriendProxy row;
        row.set_account_id(id);
        row.set_full_name(name);
        row.set_account_service_name(QString(id) + "@zelvo.test");
        // Two digits, so that the unread count takes up more room than a single figure would.
        row.set_count_unread(12);
        row.save();
    }
    GroupProxy group;
    group.set_group_id("g1");
    group.set_group_title("周末徒步和电影之夜的朋友们 Weekend hiking and film night");
    group.set_group_desc("Fridays at eight");
    group.set_account_service_name("g1@groups.zelvo.test");
    group.save();
    InvitationProxy invitation;
    invitation.set_invitation_id("i1");
    invitation.set_account_id("5005");
    invitation.set_account_name("Dana Montgomery-Fitzwilliam");
    invitation.set_account_service_name("5005@zelvo.test");
    invitation.set_group_id("g3");
    invitation.set_group_name("The Saturday morning chess club");
    // Makes this an invitation to a group, which is why it carries a group id and name besides the
    // sender's.
    invitation.set_invitation_type(InvitationProxy::GROUP);
    invitation.save();
    for (const char* text : {"Are we still on for tonight? 今晚还去吗？", "Yes! Bring the popcorn"}) {
        ChatMessageBodyModel body;
        body.message_type(ChatMessageType::TEXT);
        // The text is encoded first and then wrapped in the XML body, and that XML is what the row
        // stores.
        body.text(ChatMessageBodyModel::encodeText(text));
        ChatMessageProxy row;
        row.set_chat_room_id("5002@zelvo.test");
        row.set_account_id("5002");
        row.set_account_name("Bartholomew");
        row.set_chat_message_body(body.toXML());
        row.set_chat_message_id("m");
        row.save();
    }
}

/// The messenger's screens inside a main view that fills the window, in each language.
class MessengerLayout : public testing::Test {
protected:
    void SetUp() override
    {
        // Order matters: rows first, then the window, then the panel, which needs the view to hold
        // it.
        seedStore();
        stage.show(view);
        panel = new IndexView;
        view.messengerPanel = panel;
        view.hold(*panel);
        stage.settle();
    }
    void TearDown() override
    {
        // Deleted here, while the view and the stage still exist; as members they are destroyed
        // only after TearDown.
        delete panel;
        // The language is a setting of the whole process, so the next test must not inherit
        // Chinese.
        ui::useLanguage("en_US");
    }

    /// Every named control on show lies inside the window, at each size of a turn and in both languages.
    void expectAllInside(const std::function<void()>& enter, const char* what)
    {
        for (const char* language : {"en_US", "zh_CN"}) {
            ui::useLanguage(language);
            // The language is chosen first, as this call brings the panel's texts up to date with
            // it. The state is entered afterwards, from the same starting point each time.
            panel->tabMenu();
            enter();
            for (const QSize& size : turns)
                for (const qreal width : {qreal(size.width()), narrowestPanel}) {
                    stage.window().resize(size);
                    view.setSize(size);
                    // Keeps the panel against the right edge. In a window 800 wide, the narrow
                    // panel of 340 starts at 460 and the full-width one at 0.
                    panel->setPosition({size.width() - width, 0});
                    panel->setSize({width, qreal(size.height())});
                    // The new sizes have to take effect before positions are measured.
                    stage.settle();
                    EXPECT_THAT(support::misplacedControls(stage.window()), testing::IsEmpty())
                        << what << " in " << language << " at " << size.width() << "x" << size.height()
                        << ", the panel " << width << " wide";
                }
        }
    }

    support::Stage stage{{480, 800}};
    support::FakeMainView view;
    IndexView* panel = nullptr;
};

TEST_F(MessengerLayout, EveryStateOfThePanelFitsAPhoneEitherWay)
{
    // The mode decides what the tabs lead to: with it on, tab 2 is the account search and tab 3
    // the require note; with it off, they are the groups and the invitations. Hence the two lists
    // of states.
    IndexView::CHINESE_MODE = true;
    panel->tabMenu();
    const QList<std::pair<const char*, std::function<void()>>> states = {
        {"the public chat", [&] { panel->onTAbClicked(0); }},
        {"the friends",
         [&] {
             panel->onTAbClicked(1);
             panel->friendlist()->select(0);
         }},
        {"the account search", [&] { panel->onTAbClicked(2); }},
        {"the require note", [&] { panel->onTAbClicked(3); }},
    };
    for (const auto& [what, enter] : states)
        expectAllInside(enter, what);
    // The flag is static and would outlive this test, so it is put back here. No tabMenu() is
    // needed, as the shared check calls it before entering a state.
    IndexView::CHINESE_MODE = false;
    const QList<std::pair<const char*, std::function<void()>>> more = {
        {"the groups",
         [&] {
             panel->onTAbClicked(2);
             // Selecting the first row brings the panel to the state that follows a choice; the
             // seeded store supplies that row.
             panel->grouplist()->select(0);
         }},
        {"the invitations",
         [&] {
             panel->onTAbClicked(3);
             panel->refreshInvitation();
             panel->requireList()->select(0);
         }},
        {"the search of the invitations",
         [&] {
             panel->onTAbClicked(3);
             panel->radioAddFriend()->click();
         }},
        {"the new group",
         [&] {
             panel->onTAbClicked(2);
             panel->onCreateGroupClicked();
         }},
        {"the group home",
         [&] {
             panel->onTAbClicked(2);
             panel->grouplist()->select(0);
             panel->onGroupHomeClicked();
         }},
        {"the members to invite",
         [&] {
             panel->onTAbClicked(1);
             panel->gotoInviteMembers();
             // Marks the first friend, so the list is measured with a member chosen.
             panel->toggleMember(0);
         }},
    };
    for (const auto& [what, enter] : more)
        expectAllInside(enter, what);
    // Last, as it hides the rest until an account is stored.
    expectAllInside([&] { panel->reFreshChatView(); }, "the signed-out note");
}

TEST_F(MessengerLayout, TheConversationFitsWithAndWithoutItsAttachments)
{
    const auto open = [&] {
        panel->onTAbClicked(1);
        panel->openChatMessageView("5002", "5002@zelvo.test", "Bartholomew Åkesson-Lindqvist of the Harbour Lights",
                                   false, {});
    };
    expectAllInside(open, "the conversation");
    expectAllInside(
        [&] {
            // The conversation is opened again on each run, since the shared check has gone back
            // to the tab menu in between.
            open();
            panel->openedChatMessageView()->setCurrentState("attachment");
        },
        "the attachments");
}

TEST_F(MessengerLayout, AChangeOfLanguageWhileOpenReachesEveryText)
{
    panel->onTAbClicked(2);
    panel->grouplist()->select(0);
    panel->onGroupHomeClicked();
    // Opened and then left for the group home, so that texts of a conversation no longer in front
    // are covered by the checks below.
    panel->openChatMessageView("5002", "5002@zelvo.test", "Bartholomew", false, {});
    panel->setCurrentState("groupHome");
    const QString english = panel->btnGroupAction()->label();
    ui::useLanguage("zh_CN");
    panel->tabMenu(); // as the language pages do
    // Proves that the language really changed. Without it, the comparisons below could pass with
    // both sides still in English.
    EXPECT_NE(panel->btnGroupAction()->label(), english);
    EXPECT_EQ(panel->btnGroupAction()->label(), qtTrId("messenger_update"));
    EXPECT_EQ(panel->btnCreateGroup()->label(), qtTrId("messenger_creategroup"));
    EXPECT_EQ(panel->textInput_username()->prompt(), qtTrId("messenger_search_prompt"));
    EXPECT_EQ(panel->conversation()->btnSend()->label(), qtTrId("messenger_send"));
    EXPECT_EQ(panel->reconnect_message()->text(), qtTrId("messenger_signedout"));
}

TEST_F(MessengerLayout, ThePopUpsFitAndFollowATurn)
{
    // With a callback the dialog is a question, and without one, as in the next check, a plain
    // message.
    expectAllInside([&] { panel->openAlertDialog(qtTrId("areyousure"), true, [] {}); }, "the question");
    // Each pop-up is closed before the next one opens, so that a misplaced control is reported
    // under the right name.
    panel->closeAlertDialog();
    expectAllInside([&] { panel->openAlertDialog(qtTrId("unabletoremovefriend")); }, "the message");
    panel->closeAlertDialog();
    expectAllInside([&] { panel->openProgressDialog(qtTrId("uploadingaudio") + " 42%"); }, "the progress");
    panel->closeProgressDialog();

    // The recorder, the gallery and the camera open on the main view and not on the panel, so the
    // panel's width does not set theirs.
    AudioRecorderComponent recorder;
    expectAllInside([&] { recorder.open(&view, true); }, "the voice recorder");
    recorder.close();
    // The folder has to exist for the gallery to look into; no picture is put there.
    QDir().mkpath(storage::picturesFolder());
    PicturePicker picker;
    expectAllInside([&] { picker.open(&view, true); }, "the empty picture gallery");
    picker.close();

    // Names a file to serve as the camera, and is set before the camera is made. It is removed at
    // the end because the environment is shared by the whole process.
    qputenv("ZELVO_CAMERA", capturetest::cameraFile().toLocal8Bit());
    PhotoCamera camera;
    expectAllInside([&] { camera.open(&view, true); }, "the photo camera");
    camera.close();
    qunsetenv("ZELVO_CAMERA");
}

} // namespace
