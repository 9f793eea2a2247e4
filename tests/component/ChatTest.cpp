/*
 * Tests the two chat views, component::Chat and messenger::Chat, which share the polling of
 * kit::PublicChatView. The poll timer runs on a clock moved by hand, while requests travel to the
 * servers in real time. So a test advances the clock, waits for the request or the lines, and
 * waits for the view to settle before it advances again. Requests are counted by name from the
 * start of a test, so each number includes the polls before it.
 */
#include "component/Chat.h"
#include "PanelTest.h"
#include "component/kit/ChatKeyboard.h"
#include "component/kit/VirtualKeyboard.h"
#include "messenger/components/Chat.h"

using component::Chat;

namespace {

/// A chat keyboard that the test types on.
class FakeKeyboard : public kit::ChatKeyboard {
public:
    using ChatKeyboard::ChatKeyboard;

    void open(QQuickItem* owner, const QString& message) override
    {
        openedOver = owner;
        typed = message;
    }
    QString text() const override { return typed; }

    /// The Send key: the keyboard empties its line once the opener has read it.
    void send()
    {
        // Slots connected directly run inside the emit and read text() there, so the line may only
        // be emptied afterwards.
        emit sendClicked();
        typed.clear();
    }

    QPointer<QQuickItem> openedOver;
    QString typed;
};

class ChatTest : public PanelTest {
protected:
    ChatTest()
    {
        // Polling needs the toggle on and shown, so the tests start with it on.
        view.chatToggle()->selected(true);
        kit::setChatKeyboardMaker([this](QObject* owner) { return keyboard = new FakeKeyboard(owner); });
    }
    // The maker is kept outside the fixture and captures it. Left in place, it would write to a
    // destroyed object when a later test opens a keyboard.
    ~ChatTest() override { kit::setChatKeyboardMaker({}); }

    /// Waits until the view has no request out: its timer runs again.
    static void settled(const kit::PublicChatView& chat) { ASSERT_EVENTUALLY(chat.polling()); }

    static QStringList texts(const kit::PublicChatView& chat)
    {
        QStringList shown;
        for (const QVariantMap& line : chat.lines())
            shown << line.value("text").toString();
        return shown;
    }

    QPointer<FakeKeyboard> keyboard;
};

} // namespace

TEST_F(ChatTest, AsksTheServerTimeOnceAndThenTheNewLinesEveryTwoSeconds)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    chat.chatEnable();
    settled(chat);
    // One request of each kind: the server time comes first and sets the date from which the list
    // is asked.
    EXPECT_EQ(requests("getTime"), 1);
    EXPECT_EQ(requests("listChat"), 1);
    EXPECT_TRUE(texts(chat).isEmpty()) << "lines from before the server time stay unseen";

    // The tags must come through as plain characters. The post on channel 102 must stay out, since
    // the poll asks for session 101.
    servers.publicChat().post("101", "Ana", "<b>kick-off!</b>");
    servers.publicChat().post("102", "Bo", "another channel");
    // One millisecond short of the interval nothing may go out; the next one completes the two
    // seconds.
    clock.advance(1999ms);
    EXPECT_EQ(requests("listChat"), 1);
    clock.advance(1ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    EXPECT_EQ(texts(chat), QStringList{"Ana: <b>kick-off!</b>"});
    // Index 1 is the second list request, the first that the timer sent. The customer "7" below is
    // the one logIn() uses when it is given no id.
    const auto asked = servers.http().receivedAt("listChat").at(1).fields;
    EXPECT_EQ(asked.value("session_id"), "101");
    EXPECT_EQ(asked.value("customer_id"), "7");

    stage.settle();
    QQuickItem* shown = stage.find("chatLine0");
    ASSERT_TRUE(shown);
    // Plain text shows the tags as typed, so a message cannot style itself or pass for markup.
    EXPECT_EQ(shown->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(shown->property("text").toString(), "Ana: <b>kick-off!</b>");
    EXPECT_EQ(shown->property("color").value<QColor>(), QColor("#ffffff"));

    // The timer starts again only after the answer has been handled, so advancing the clock before
    // that would not bring the next poll.
    settled(chat);
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 3);
    EXPECT_EQ(servers.http().receivedAt("listChat").at(2).fields.value("chat_date"), chat.last_chat_date())
        << "the next poll goes on from the newest line";
    settled(chat);
    EXPECT_EQ(requests("getTime"), 1);
    // The line whose date the poll went on from is not delivered a second time.
    EXPECT_EQ(chat.lines().size(), 1);
}

TEST_F(ChatTest, BeforeItsFirstEnableTheViewPollsUnderNoChannelOfItsOwn)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    // Nothing has enabled the chat yet: being placed is enough for this view to start its timer.
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 1);
    settled(chat);
    // The cache entry has an empty channel id although the request named session 101. The view
    // takes over the channel as its own only when it is enabled.
    ASSERT_EQ(chat.chatChache().size(), 1);
    EXPECT_EQ(chat.chatChache().at(0).channel_id, "");
    EXPECT_EQ(servers.http().receivedAt("listChat").at(0).fields.value("session_id"), "101");

    servers.publicChat().post("101", "Ana", "seen before the enable");
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    settled(chat);
    chat.chatEnable();
    // Going from the empty id to 101 counts as a change of channel, so the line already seen is
    // cleared although the session asked for is the same.
    EXPECT_TRUE(chat.lines().empty());
    settled(chat);
    EXPECT_EQ(requests("getTime"), 2) << "its own channel starts from a server time of its own";
    EXPECT_EQ(chat.chatChache().size(), 2);
}

TEST_F(ChatTest, PollsOnlyWhileTheChatToggleIsOnAndShown)
{
    logIn();
    watch("101");
    view.chatToggle()->selected(false);
    Chat chat;
    place(chat);
    chat.chatEnable();
    // Six seconds are three ticks, and none of them may send anything.
    clock.advance(6000ms);
    EXPECT_EQ(servers.http().received().size(), 0);
    // The timer keeps running and each tick looks at the toggle, so polling resumes later without
    // another enable.
    EXPECT_TRUE(chat.polling());

    view.chatToggle()->selected(true);
    // A toggle that is selected but hidden counts as off.
    view.chatToggle()->visible(false);
    clock.advance(2000ms);
    EXPECT_EQ(servers.http().received().size(), 0);

    view.chatToggle()->visible(true);
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 1);
}

TEST_F(ChatTest, TellsWhyChattingIsNotPossibleAndSendsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    };
    const QList<Case> cases = {
        {"nobody logged in", [] { watch("101"); }, "pleaselogin"},
        {"no channel played", [] { logIn(); }, "pleaseselectchannel"},
        {"a video-on-demand channel",
         [] {
             logIn();
             watch("301", 3);
         },
         "chatnotavailabelforvod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login and the last played channel outlast the view, so each round clears both.
        // Otherwise the state of one case would hide the reason expected in the next.
        logOut();
        core::UserActivity::getInstance().saveLastViewed(nullptr);
        c.arrange();
        Chat chat;
        place(chat);
        chat.chatEnable();
        // Four seconds cover two ticks, so the reason must hold on repeated checks and still send
        // nothing.
        clock.advance(4000ms);
        EXPECT_TRUE(stage.showing("label_alert"));
        // The expected text goes through the same translation as the label, so the comparison does
        // not depend on the language.
        EXPECT_EQ(stage.find("label_alert")->property("text").toString(), qtTrId(c.reason));
        EXPECT_FALSE(stage.showing("textInput_txt"));
        EXPECT_EQ(servers.http().received().size(), 0);
        chat.setParentItem(nullptr);
    }

    // A login shows the input row at the next check; lines wait for the next play.
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    EXPECT_TRUE(stage.showing("textInput_txt"));
    EXPECT_FALSE(stage.showing("label_alert"));
}

TEST_F(ChatTest, AChannelOfItsOwnStartsAfreshAndAChannelSeenBeforeKeepsItsServerTime)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    chat.chatEnable();
    settled(chat);
    servers.publicChat().post("101", "Ana", "one");
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    settled(chat);

    watch("102");
    chat.chatEnable();
    EXPECT_TRUE(chat.lines().empty());
    settled(chat);
    // The second channel has no cache entry yet, so it needs a server time of its own.
    EXPECT_EQ(requests("getTime"), 2);

    // Back on the first channel: every line since its first server time comes again, without asking the time.
    watch("101");
    chat.chatEnable();
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    settled(chat);
    // Still two: one for each channel. The first channel's time came out of the cache.
    EXPECT_EQ(requests("getTime"), 2);
    EXPECT_EQ(chat.chatChache().size(), 2);

    // The same channel again: the lines go, the date stays, so only newer lines come.
    chat.clearChat();
    EXPECT_FALSE(chat.polling());
    chat.chatEnable();
    settled(chat);
    // Nothing newer than the kept date has been posted. Had the view gone back to the channel's
    // first server time, the line "one" would be here again.
    EXPECT_TRUE(chat.lines().empty());
}

TEST_F(ChatTest, AServerTimeWithoutATimeIsAFailureAndLateLinesOfALeftChannelAreDropped)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    QSignalSpy failures(&chat, &kit::PublicChatView::HTTPError);

    // The answer is well-formed but its time is empty, and the view has to treat that as it treats
    // a failed request.
    servers.http().setFault("/ChatServer/api/chat/getTime", {demo::Fault::Wrong, {}, R"({"serverTime": ""})"});
    chat.chatEnable();
    ASSERT_EVENTUALLY(failures.size() == 1);
    settled(chat);
    EXPECT_EQ(requests("getTime"), 1) << "no asking again without end";
    EXPECT_EQ(chat.last_chat_date(), "");
    servers.http().setFault("/ChatServer/api/chat/getTime", {});
    clock.advance(2000ms);
    // The missing time does not stop the timer: the next tick asks for the list all the same.
    ASSERT_EVENTUALLY(requests("listChat") == 1);
    settled(chat);

    // A list answer still out when the viewer moves to another channel brings nothing of the old one.
    servers.publicChat().post("101", "Ana", "old channel");
    servers.publicChat().post("102", "Bo", "new channel");
    // The delay of 300 ms leaves room for the change of channel to overtake the answer.
    servers.http().setFault("/ChatServer/api/chat/listChat", {demo::Fault::Late, 300ms, {}});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 2);
    watch("102");
    chat.chatEnable();
    // The third request is the new channel's own, sent by the enable without waiting for a tick.
    ASSERT_EVENTUALLY(requests("listChat") == 3);
    servers.http().setFault("/ChatServer/api/chat/listChat", {});
    settled(chat);
    EXPECT_EQ(texts(chat), QStringList{}) << "the new channel starts from its own server time";
    servers.publicChat().post("102", "Bo", "hello");
    // The line was posted after the new channel's server time, so this poll brings it, and "new
    // channel", posted before that time, stays out.
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    EXPECT_EQ(texts(chat), QStringList{"Bo: hello"});
}

TEST_F(ChatTest, FailuresAndOddAnswersOfTheLineList)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    QSignalSpy failures(&chat, &kit::PublicChatView::HTTPError);
    chat.chatEnable();
    settled(chat);
    // No line has moved the date on yet, so this is still the server time that the channel's cache
    // entry holds. The last part of the test compares with it.
    const QString date = chat.last_chat_date();

    servers.http().setFault("/ChatServer/api/chat/listChat", {demo::Fault::Failing, {}, "{}"});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(failures.size() == 1);
    EXPECT_TRUE(chat.polling()) << "the next tick tries again";

    // This refusal arrives as a regular answer. The date must stay where it was, so that the next
    // poll covers the same span and no line is lost.
    servers.http().setFault("/ChatServer/api/chat/listChat", {demo::Fault::Wrong, {}, R"({"rcode": "FAILED"})"});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 3);
    settled(chat);
    EXPECT_EQ(chat.last_chat_date(), date);

    // A line without a date sends the view back to the channel's cached time.
    servers.http().setFault("/ChatServer/api/chat/listChat",
                            {demo::Fault::Wrong, {}, R"({"list": [{"display_name": "Cy", "message": "undated"}]})"});
    clock.advance(2000ms);
    // The undated line is shown all the same; what it costs is the date, which is empty
    // afterwards.
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    settled(chat);
    EXPECT_EQ(chat.last_chat_date(), "");
    servers.http().setFault("/ChatServer/api/chat/listChat", {});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 5);
    EXPECT_EQ(requests("getTime"), 1);
    // Index 4 is the fifth request. It carries the cached time and not the empty date that the
    // undated line left behind.
    EXPECT_EQ(servers.http().receivedAt("listChat").at(4).fields.value("chat_date"), date);

    // A malformed answer is dropped and the poll rests until the next enable.
    settled(chat);
    servers.http().setFault("/ChatServer/api/chat/listChat", {demo::Fault::Wrong, {}, "{not json"});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 6);
    // The count rises when the request reaches the server. Running the events lets the client take
    // in the answer before the clock moves on.
    support::processEvents();
    // With a running timer these six seconds would bring three more polls.
    clock.advance(6000ms);
    EXPECT_EQ(requests("listChat"), 6);
}

TEST_F(ChatTest, PostsTheFieldAndShowsAFailedCheckAsARedLine)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    // An empty field posts nothing and is no error, so no red line appears.
    chat.sendMsg();
    EXPECT_TRUE(chat.lines().empty());

    // Logged out while the input row shows: the post is refused in the chat itself.
    logOut();
    chat.textInput_txt()->text("hello");
    stage.tap("btnSend");
    EXPECT_EQ(texts(chat), QStringList{qtTrId("pleaselogin")});
    EXPECT_EQ(chat.lines().at(0).value("color").value<QColor>(), QColor("#ff021a"));
    // The refused text stays in the field, so the same words can be sent once the viewer has
    // logged in, as happens next.
    EXPECT_EQ(chat.textInput_txt()->text(), "hello");
    EXPECT_EQ(servers.http().received().size(), 0);

    // This id differs from the default "7", so the ids in the post can only come from the login
    // made just now.
    logIn("42");
    stage.tap("btnSend");
    // The field is emptied as the post goes out, before any answer is awaited.
    EXPECT_EQ(chat.textInput_txt()->text(), "");
    ASSERT_EVENTUALLY(requests("addChat") == 1);
    const auto posted = servers.http().receivedAt("addChat").at(0).fields;
    EXPECT_EQ(posted.value("session_id"), "101");
    EXPECT_EQ(posted.value("account_id"), "42");
    EXPECT_EQ(posted.value("customer_id"), "42");
    EXPECT_EQ(posted.value("message"), "hello");
    // The one line is still the red refusal from before.
    EXPECT_EQ(chat.lines().size(), 1) << "the posted line comes with a later poll";

    // A post that fails in transport starts the poll.
    chat.clearChat();
    servers.http().setFault("/ChatServer/api/chat/addChat", {demo::Fault::Failing, {}, "{}"});
    chat.textInput_txt()->text("again");
    chat.sendMsg();
    // clearChat() stopped the timer, so it can only be running again because of the failed post.
    ASSERT_EVENTUALLY(chat.polling());
}

TEST_F(ChatTest, TheChatKeyboardSendsAtOnceAndGivesItsTextBackWhenItCloses)
{
    logIn();
    watch("101");
    Chat chat;
    place(chat);
    chat.textInput_txt()->text("draft");
    stage.tap("textInput_txt");
    ASSERT_TRUE(keyboard);
    // The keyboard opens over the whole panel and not over the chat. The text row and the panel's
    // bar give way to it until it closes.
    EXPECT_EQ(keyboard->openedOver, &view);
    EXPECT_EQ(keyboard->typed, "draft");
    EXPECT_FALSE(chat.textFrame()->visible());
    EXPECT_FALSE(view.bar()->visible());

    keyboard->typed = "goal!";
    keyboard->send();
    ASSERT_EVENTUALLY(requests("addChat") == 1);
    // The message is "goal!" and not "draft", so it was read from the keyboard and not from the
    // field.
    EXPECT_EQ(servers.http().receivedAt("addChat").at(0).fields.value("message"), "goal!");
    EXPECT_EQ(keyboard->typed, "");

    // The fake does not close by itself, so the test sends the signal. The text it carries
    // replaces the draft in the field, and the row and the bar come back.
    emit keyboard->closed(true, "");
    EXPECT_EQ(chat.textInput_txt()->text(), "");
    EXPECT_TRUE(chat.textFrame()->visible());
    EXPECT_TRUE(view.bar()->visible());
}

TEST_F(ChatTest, TheMessengerViewWaitsForItsHostAndThenPollsWhoeverIsLoggedIn)
{
    logIn();
    watch("101");
    // Unlike component::Chat, this view does not start polling when it is placed.
    messenger::Chat chat;
    place(chat);
    clock.advance(6000ms);
    EXPECT_EQ(servers.http().received().size(), 0) << "silent until its host enables it";

    watch("301", 3);
    // Channel 301 is the video-on-demand one, for which an enable starts neither the timer nor a
    // request.
    chat.chatEnable();
    EXPECT_FALSE(chat.polling());
    EXPECT_EQ(servers.http().received().size(), 0);

    watch("101");
    chat.chatEnable();
    settled(chat);
    EXPECT_EQ(requests("getTime"), 1);

    // Another channel played elsewhere: its lines follow from the current date, with no new server time.
    logOut();
    watch("102");
    servers.publicChat().post("102", "Bo", "on the other channel");
    // No enable follows the logout or the new channel. The tick itself looks up the channel played
    // last, and it does so without a login.
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    EXPECT_EQ(servers.http().receivedAt("listChat").last().fields.value("session_id"), "102");
    EXPECT_EQ(requests("getTime"), 1);

    // Its field takes typing in place; a tap opens no keyboard.
    stage.tap("textInput_txt");
    // The maker fills this pointer as soon as a keyboard is asked for, so null means that none was
    // made.
    EXPECT_FALSE(keyboard);
    EXPECT_FALSE(stage.showing("label_alert"));
}

TEST_F(ChatTest, LinesOfAChannelPlayedBeforeTheirAnswerCameAreDropped)
{
    logIn();
    watch("101");
    messenger::Chat chat;
    place(chat);
    chat.chatEnable();
    settled(chat);

    // Another channel is played while the list of the first is on its way.
    servers.publicChat().post("101", "Ana", "old channel");
    // A held answer waits for release(), so the change of channel is sure to fall between the
    // request and its answer.
    servers.http().setFault("/ChatServer/api/chat/listChat", {demo::Fault::Held, {}, {}});
    clock.advance(2000ms);
    ASSERT_EVENTUALLY(requests("listChat") == 2);
    watch("102");
    servers.publicChat().post("102", "Bo", "new channel");
    // The fault is lifted before the release, so that only the one answer was held and later polls
    // run normally.
    servers.http().setFault("/ChatServer/api/chat/listChat", {});
    servers.http().release("/ChatServer/api/chat/listChat");
    settled(chat);
    // The released answer belongs to 101 while 102 is now being played, so its line is dropped and
    // the timer goes on.
    EXPECT_TRUE(chat.lines().empty());

    clock.advance(2000ms);
    ASSERT_EVENTUALLY(chat.lines().size() == 1);
    // Bo's line was posted before the late answer was handled and still arrives, so dropping that
    // answer must not move the date past it.
    EXPECT_EQ(texts(chat), QStringList{"Bo: new channel"});
}

TEST_F(ChatTest, TheKitsChatKeyboardTellsOfSendAndClosesWithItsText)
{
    // This takes out the fake that the fixture's constructor put in, so that the kit makes its own
    // keyboard.
    kit::setChatKeyboardMaker({});
    QObject owner;
    kit::ChatKeyboard* chatKeyboard = kit::makeChatKeyboard(&owner);
    ASSERT_TRUE(chatKeyboard);
    QSignalSpy sends(chatKeyboard, &kit::ChatKeyboard::sendClicked);
    QSignalSpy closes(chatKeyboard, &kit::ChatKeyboard::closed);
    chatKeyboard->open(&view, "draft");
    stage.settle();
    // The kit's keyboard works through a VirtualKeyboard among its child objects. This local hides
    // the fixture's member of the same name.
    auto* keyboard = chatKeyboard->findChild<component::VirtualKeyboard*>();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->isOpen());
    EXPECT_EQ(keyboard->size(), view.size());
    EXPECT_EQ(chatKeyboard->text(), "draft");

    QString sent;
    // The text is read inside the signal, as an opener has to do it: once the click returns, the
    // line is already empty.
    QObject::connect(chatKeyboard, &kit::ChatKeyboard::sendClicked, [&] { sent = chatKeyboard->text(); });
    keyboard->btnSend()->click();
    EXPECT_EQ(sends.size(), 1);
    EXPECT_EQ(sent, "draft");
    EXPECT_EQ(chatKeyboard->text(), "");

    keyboard->textInput()->text("more");
    // done() ends the typing: the signal carries true and the text that was still in the line.
    keyboard->done();
    ASSERT_EQ(closes.size(), 1);
    EXPECT_TRUE(closes[0][0].toBool());
    EXPECT_EQ(closes[0][1].toString(), "more");
}
