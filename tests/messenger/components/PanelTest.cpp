#include "PanelFixture.h"

#include "component/kit/VirtualKeyboard.h"
#include "messenger/components/AlertDialog.h"
#include "messenger/components/ChatBubble.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/config/APIService.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "platform/av/Microphone.h"
#include "platform/base/Instance.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/storage/Paths.h"
#include "support/Stage.h"

#include <QFile>
#include <QImage>

using namespace messenger;
using messenger::testing::Peer;
using messenger::testing::textBody;
using messenger::testing::typedText;

namespace {

using messengertest::Panel;

TEST_F(Panel, WithoutAMessengerAccountOnlyTheReconnectTextShows)
{
    // Compiled settings: the panel waits to be started, with no tabs.
    EXPECT_EQ(panel->menuArray().size(), 0);
    EXPECT_EQ(panel->currentState(), "publicChat");
    panel->onCustomerLoggedInFailed("Unable to log in : no such user");
    panel->initializeChatComponent();
    stage.settle();
    EXPECT_TRUE(stage.showing("reconnectContainer"));
    EXPECT_FALSE(stage.showing("chatContainer"));
    EXPECT_TRUE(stage.showing("reconnect_message"));
    EXPECT_EQ(panel->reconnect_message()->text(), "Unable to log in : no such user");
    ASSERT_EQ(panel->menuArray().size(), 1);
    EXPECT_EQ(panel->menuArray().at(0).value("menu_id"), "public");
}

TEST_F(Panel, TheTabMenuFollowsTheModeAndEachIndexLeadsToItsState)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    panel->initializeChatComponent();
    stage.settle();
    EXPECT_TRUE(stage.showing("chatContainer"));
    EXPECT_FALSE(stage.showing("reconnectContainer"));
    stage.tap("tab0");
    EXPECT_EQ(panel->currentState(), "publicChat");

    const QList<std::tuple<bool, int, QString>> cases = {
        {false, 1, "friendList"}, {false, 2, "groupList"}, {false, 3, "invitation"},
        {true, 2, "addfriend"},   {true, 3, "require"},    {true, 0, "publicChat"},
    };
    for (const auto& [chinese, index, state] : cases) {
        IndexView::CHINESE_MODE = chinese;
        panel->tabMenu();
        EXPECT_EQ(panel->menuArray().size(), chinese ? 3 : 1);
        panel->onTAbClicked(index);
        EXPECT_EQ(panel->currentState(), state) << index;
    }
    // The extended menu's third tab searches all accounts once.
    EXPECT_EVENTUALLY(!panel->listFriendSearch().empty());
    stage.tap("tab0");
    EXPECT_EQ(panel->currentState(), "publicChat");
}

TEST_F(Panel, PopUpsAskOnceAndThenOnlyTell)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    panel->initializeChatComponent();
    bool yes = false;
    panel->openAlertDialog("Sure?", true, [&] { yes = true; });
    stage.settle();
    EXPECT_TRUE(stage.showing("btnYes"));
    stage.tap("btnYes");
    EXPECT_TRUE(yes);
    panel->openAlertDialog("Plain");
    stage.settle();
    EXPECT_FALSE(stage.showing("btnYes"));
    EXPECT_EQ(panel->alertDialog()->btnNo()->label(), qtTrId("close"));
    stage.tap("btnNo");
    EXPECT_FALSE(panel->alertDialog()->isOpen());

    panel->openProgressDialog();
    panel->openProgressDialog("Again");
    EXPECT_EQ(panel->progressDialog()->message(), "Again");
    stage.settle();
    stage.tap(support::Stage::find("btnClose", *panel->progressDialog()));
    EXPECT_FALSE(panel->progressDialog()->isOpen());
}

TEST_F(Panel, TwoUsersBecomeFriendsTalkMeetInAGroupAndKeepTheirHistory)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Peer& bob = peer("bob@example.test");
    const QString ada = me()->account_id();
    ASSERT_NO_FATAL_FAILURE(start());

    // Bob's request arrives as an invitation, and Ada accepts it with a tap.
    call(true, APIService::PATH_FRIEND_ADD, bob.id, {{"friend_account_id", ada}});
    ASSERT_EVENTUALLY(panel->listRequire().size() == 1);
    panel->onTAbClicked(3);
    stage.settle();
    ASSERT_NO_FATAL_FAILURE(tapRowAction("invitation0", "btnAccept"));
    ASSERT_EVENTUALLY(!panel->progressDialog()->isOpen());
    EXPECT_EVENTUALLY(panel->listRequire().empty());
    panel->onTAbClicked(1);
    ASSERT_EVENTUALLY(panel->listFriend().size() == 1);
    stage.settle();
    EXPECT_EQ(support::Stage::find("rowTitle", *stage.find("friend0"))->property("text").toString(), "bob");

    // A conversation by taps: words that XML and Base64 must carry intact go out through the keyboard.
    ASSERT_NO_FATAL_FAILURE(tapRowAction("friend0", "btnFriendChat"));
    ChatMessage* conversation = panel->openedChatMessageView();
    ASSERT_TRUE(conversation);
    stage.settle();
    EXPECT_FALSE(stage.showing("btn_attachment"));
    const QStringList said = {"你好，Bob", "🙂🎉", "<&>"};
    stage.tap("textInput_txt");
    for (const QString& text : said) {
        ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(conversation, text));
        ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnSend"));
    }
    ASSERT_EVENTUALLY(bob.bodies().size() == said.size());
    for (qsizetype i = 0; i < said.size(); ++i)
        EXPECT_EQ(typedText(bob.bodies()[i]), said[i]);
    ASSERT_EQ(conversation->listChat().size(), said.size());
    EXPECT_TRUE(conversation->listChat().first().own());
    ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnDone"));
    EXPECT_TRUE(support::Stage::find("textFrame", *conversation)->isVisible());

    // Bob answers into the open conversation: no unread count.
    for (const QString& text : said)
        ASSERT_TRUE(bob.session.sendMessage(ada + "@zelvo.test", xmpp::Message::Type::Chat, textBody(text, "b1")));
    ASSERT_EVENTUALLY(conversation->listChat().size() == 2 * said.size());
    EXPECT_EQ(conversation->listChat().last().chatMessageBody->decodedText(), "<&>");
    EXPECT_EQ(FriendProxy(bob.id).count_unread(), 0);
    stage.settle();
    EXPECT_EQ(support::Stage::find("authorName", *stage.find("message5"))->property("visible").toBool(), true);

    // A photo from the gallery and a voice message, by taps, go up to the messenger server and out to Bob.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QDir pictures(storage::picturesFolder());
    ASSERT_TRUE(pictures.mkpath("."));
    ASSERT_TRUE(picture.save(pictures.filePath("IMG_0001.jpg")));
    QFile saved(pictures.filePath("IMG_0001.jpg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray jpeg = saved.readAll();
    conversation->setCurrentState("attachment"); // as the hidden attachment button would
    stage.settle();
    stage.tap("btnGallery");
    stage.settle();
    stage.tap("picture0");
    ASSERT_EVENTUALLY(bob.bodies().size() == said.size() + 1);
    ChatMessageBodyModel photo;
    photo.setBody(*bob.bodies().last().body);
    EXPECT_EQ(photo.message_type(), ChatMessageType::IMAGE);
    EXPECT_EQ(photo.image_thumb(), photo.image_url());
    EXPECT_EQ(servers.messenger().upload(photo.image_url()), jpeg);
    EXPECT_EQ(conversation->currentState(), "chatting");

    qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
    conversation->setCurrentState("attachment");
    stage.settle();
    stage.tap("btnRecordAudio");
    ASSERT_TRUE(conversation->recorder());
    stage.settle();
    qunsetenv("ZELVO_MICROPHONE");
    stage.tap("btnRecord");
    ASSERT_EVENTUALLY(conversation->recorder()->currentTime() >= 2);
    stage.tap("btnStop");
    ASSERT_EVENTUALLY(bob.bodies().size() == said.size() + 2);
    ChatMessageBodyModel voice;
    voice.setBody(*bob.bodies().last().body);
    EXPECT_EQ(voice.message_type(), ChatMessageType::AUDIO);
    EXPECT_GE(voice.duration().toInt(), 2);
    EXPECT_EQ(voice.video_thumb(), voice.video_url());
    const QByteArray wav = servers.messenger().upload(voice.video_url());
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_GE(wav.size(), 44 + 2 * av::Microphone::BytesPerSecond);

    // Away from the conversation, Bob's message counts as unread and shows on his row.
    stage.tap("tab0");
    ASSERT_TRUE(
        bob.session.sendMessage(ada + "@zelvo.test", xmpp::Message::Type::Chat, textBody("Still there?", "b2")));
    ASSERT_EVENTUALLY(FriendProxy(bob.id).count_unread() == 1);
    panel->onTAbClicked(1);
    stage.settle();
    EXPECT_EQ(support::Stage::find("badge", *stage.find("friend0"))->property("text").toString(), "1");

    // A group by taps: each field filled with the keyboard's Send keeps its text when the keyboard closes.
    panel->onTAbClicked(2);
    stage.settle();
    stage.tap("btnCreateGroup");
    EXPECT_EQ(panel->currentState(), "creategroup");
    for (const auto& [field, text] : {std::pair{"group_title", "Film night"}, std::pair{"group_desc", "Fridays"}}) {
        stage.tap(field);
        ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(panel, text));
        ASSERT_NO_FATAL_FAILURE(tapIn(panel, "btnSend"));
        ASSERT_NO_FATAL_FAILURE(tapIn(panel, "btnDone"));
        EXPECT_EQ(panel->findChild<ui::TextField*>(field)->text(), text);
    }
    stage.tap("btnGroupAction");
    ASSERT_EVENTUALLY(panel->currentState() == "invitemember");
    stage.settle();
    stage.tap("member0");
    EXPECT_TRUE(stage.showing("mark"));
    stage.tap("btnInviteMembers");
    ASSERT_EVENTUALLY(panel->alertDialog()->isOpen() && panel->alertDialog()->btnYes()->visible());
    stage.settle();
    stage.tap("btnYes");
    EXPECT_EQ(panel->currentState(), "groupList");
    ASSERT_EVENTUALLY(!bob.messages.isEmpty() && bob.messages.last().invitation);
    const QString groupId = bob.messages.last().invitation->server.groupId.value_or(QString());
    EXPECT_EQ(GroupProxy(groupId).group_title(), "Film night");

    // A new run finds the conversation as it was.
    delete panel;
    panel = nullptr;
    base::destroyInstances();
    support::processEvents();
    makePanel();
    ASSERT_NO_FATAL_FAILURE(start());
    panel->onTAbClicked(1);
    ASSERT_EVENTUALLY(panel->listFriend().size() == 1);
    stage.settle();
    ASSERT_NO_FATAL_FAILURE(tapRowAction("friend0", "btnFriendChat"));
    ASSERT_TRUE(panel->openedChatMessageView());
    stage.settle();
    const auto& history = panel->openedChatMessageView()->listChat();
    ASSERT_EQ(history.size(), 2 * said.size() + 3);
    EXPECT_EQ(history.first().chatMessageBody->decodedText(), said.first());
    EXPECT_EQ(history.last().chatMessageBody->decodedText(), "Still there?");
    EXPECT_EQ(FriendProxy(bob.id).count_unread(), 0);
}

TEST_F(Panel, AGroupInvitationIsAnsweredByTapAndCountsItsPosts)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    Peer& bob = peer("bob@example.test");
    const QString ada = me()->account_id();
    ASSERT_NO_FATAL_FAILURE(start());

    const json::Value made = call(true, APIService::PATH_GROUP_CREATE, bob.id, {{"group_title", "Chess"}});
    const QString groupId = json::toText(*json::member(*json::member(made, "group"), "group_id"));
    call(true, APIService::PATH_GROUP_INVITE_MEMBER, bob.id, {{"group_id", groupId}, {"invite_accounts[]", ada}});
    ASSERT_EVENTUALLY(panel->listRequire().size() == 1);
    panel->onTAbClicked(3);
    stage.settle();
    EXPECT_EQ(support::Stage::find("rowTitle", *stage.find("invitation0"))->property("text").toString(),
              panel->listRequire().at(0).value("account_name").toString() + " " + qtTrId("invitetojoingroup") +
                  " Chess");
    ASSERT_NO_FATAL_FAILURE(tapRowAction("invitation0", "btnAccept"));
    ASSERT_EVENTUALLY(panel->listGroup().size() == 1);
    EXPECT_TRUE(panel->listRequire().empty());

    // A post to the group while no conversation is open raises its count by one.
    ASSERT_TRUE(bob.session.sendMessage(groupId + "@groups.zelvo.test", xmpp::Message::Type::GroupChat,
                                        textBody("Your move", "g1")));
    ASSERT_EVENTUALLY(GroupProxy(groupId).count_unread() == 1);
    panel->onTAbClicked(2);
    stage.settle();
    EXPECT_EQ(support::Stage::find("badge", *stage.find("group0"))->property("text").toString(), "1");
    ASSERT_NO_FATAL_FAILURE(tapRowAction("group0", "btnGroupChat"));
    ASSERT_TRUE(panel->openedChatMessageView());
    EXPECT_TRUE(panel->openedChatMessageView()->isGroupChat());
    EXPECT_EQ(GroupProxy(groupId).count_unread(), 0);
    EXPECT_EQ(panel->openedChatMessageView()->listChat().size(), 1);

    // A log-out keeps only the invitations.
    call(true, APIService::PATH_FRIEND_ADD, bob.id, {{"friend_account_id", ada}});
    ASSERT_EVENTUALLY(panel->listRequire().size() == 1);
    panel->onCustomerLoggedOut();
    EXPECT_EQ(panel->currentState(), "publicChat");
    EXPECT_EQ(SqlDataManager::instance().select(GroupProxy::TABLE).value_or(Rows{}).size(), 0);
    EXPECT_EQ(panel->listRequire().size(), 1);
}

TEST_F(Panel, AMessageThatCouldNotBeSentStaysInItsField)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    panel->initializeChatComponent();
    stage.settle();
    panel->openChatMessageView("42", "nobody@zelvo.test", "Nobody", false, {});
    stage.settle();
    ChatMessage* conversation = panel->openedChatMessageView();
    connection().disconnect();
    conversation->textInput_txt()->text("kept");
    stage.tap(support::Stage::find("btnSend", *conversation));
    EXPECT_EQ(conversation->textInput_txt()->text(), "kept");
    EXPECT_TRUE(conversation->listChat().isEmpty());
    EXPECT_TRUE(panel->alertDialog()->isOpen());
    EXPECT_EQ(panel->alertDialog()->message(), qtTrId("unabletosendmessge"));
    stage.tap("btnNo");

    // Through the keyboard's Send key too, and after the keyboard has closed.
    conversation->textInput_txt()->text({});
    stage.tap(support::Stage::find("textInput_txt", *conversation));
    ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(conversation, "still here"));
    ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnSend"));
    EXPECT_EQ(conversation->textInput_txt()->text(), "still here");
    ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnDone"));
    EXPECT_EQ(conversation->textInput_txt()->text(), "still here");
    EXPECT_TRUE(conversation->listChat().isEmpty());
}

TEST_F(Panel, RemovingAFriendRemovesTheOneChosenWhateverTheListDoesMeanwhile)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    const QString ada = me()->account_id();
    const Account bob = account("bob@example.test");
    Peer& carol = peer("carol@example.test");
    for (const QString& id : {bob.id, carol.id}) {
        call(true, APIService::PATH_FRIEND_ADD, id, {{"friend_account_id", ada}});
        FriendGroupService::getInstance().replyFriendInvitation("request-" + id, id, true);
        ASSERT_TRUE(messenger::testing::await(&FriendGroupService::friendInvitationReplied).ok);
    }
    ASSERT_NO_FATAL_FAILURE(start());
    panel->onTAbClicked(1);
    ASSERT_EVENTUALLY(panel->listFriend().size() == 2);
    stage.settle();
    ASSERT_EQ(panel->listFriend().at(0).value("account_id"), bob.id);

    ASSERT_NO_FATAL_FAILURE(tapRowAction("friend0", "btnFriendRemove"));
    ASSERT_TRUE(panel->alertDialog()->isOpen());
    // Under the question, Carol's message puts her first, and a tap beside the box lands on her row.
    ASSERT_TRUE(carol.session.sendMessage(ada + "@zelvo.test", xmpp::Message::Type::Chat, textBody("Hi", "c1")));
    ASSERT_EVENTUALLY(panel->listFriend().at(0).value("account_id") == carol.id);
    stage.settle();
    stage.tap(stage.find("friend0"));
    EXPECT_EQ(panel->listFriend().at(panel->friendlist()->selectedIndex()).value("account_id"), bob.id);

    stage.tap("btnYes");
    const QString path = APIService::PATH_FRIEND_REMOVE + ada;
    ASSERT_EVENTUALLY(servers.http().receivedAt(path).size() == 1);
    EXPECT_EQ(servers.http().receivedAt(path).first().fields.value("friend_account_id"), bob.id);
    ASSERT_EVENTUALLY(panel->listFriend().size() == 1);
    EXPECT_EQ(panel->listFriend().at(0).value("account_id"), carol.id);
    EXPECT_TRUE(FriendProxy().selectFriendFromAccountID(carol.id));
    EXPECT_FALSE(FriendProxy().selectFriendFromAccountID(bob.id));
}

TEST_F(Panel, TheGroupFormStopsOnlyAtAnEmptyTextOrALoneBlank)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    ASSERT_NO_FATAL_FAILURE(start());
    panel->onTAbClicked(2);
    stage.settle();
    stage.tap("btnCreateGroup");
    const auto fill = [&](const char* field, const QString& text) {
        stage.tap(field);
        ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(panel, text));
        ASSERT_NO_FATAL_FAILURE(tapIn(panel, "btnDone"));
    };
    const QString path = APIService::PATH_GROUP_CREATE + me()->account_id();

    ASSERT_NO_FATAL_FAILURE(fill("group_title", " "));
    ASSERT_NO_FATAL_FAILURE(fill("group_desc", "Fridays"));
    stage.tap("btnGroupAction");
    // Two blanks are a title for the client; a lone blank, like no text, is not.
    ASSERT_NO_FATAL_FAILURE(fill("group_title", "  "));
    stage.tap("btnGroupAction");
    ASSERT_EVENTUALLY(servers.http().receivedAt(path).size() == 1);
    EXPECT_EQ(servers.http().receivedAt(path).first().fields.value("group_title"), "  ");
}

} // namespace

TEST_F(Panel, TheUnreadBadgeCountsOnlyAWholeNumberAboveNought)
{
    const struct {
        QVariant stored;
        int shown;
    } cases[] = {{3, 3}, {QString("3"), 3}, {0, 0}, {-2, 0}, {2.5, 0}, {QString("many"), 0}, {QVariant(), 0}};
    for (const auto& row : cases)
        EXPECT_EQ(panel->unreadCount({{"count_unread", row.stored}}), row.shown) << row.stored.toString().toStdString();
}
