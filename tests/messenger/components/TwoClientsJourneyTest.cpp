/*
 * Plays one long journey between two messenger clients on the fixture's servers. Ada's client
 * lives in the test process and is driven by taps, while Bob's is a child process that takes
 * commands on its input and answers in lines. SecondClient runs that child and gathers its lines,
 * and the test waits for a line or a change in the panel's state before it builds on a step. The
 * steps depend on one another: the friendship opens the chat, the friend becomes the group's
 * member, and the history counts at the end add up the direct messages sent before.
 */
#include "PanelFixture.h"

#include "messenger/components/AlertDialog.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "platform/av/Microphone.h"
#include "platform/base/Instance.h"
#include "platform/capture/media/CaptureMedia.h"
#include "platform/storage/Paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace messenger;
using messengertest::Panel;

namespace {

/// Bob's client, a process of its own with its own home, driven through its lines (see messenger_receiver).
class SecondClient {
public:
    SecondClient(const QString& email, const QString& password) : email_(email), password_(password)
    {
        // The handler holds this, so the object must stay where it was built. The connection ends
        // with process_, which is destroyed before lines because it is declared later.
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            // One signal may bring several lines or only part of one. Whole lines are taken here,
            // and an unfinished tail stays in the process's buffer until its newline arrives.
            while (process_.canReadLine())
                lines << QString::fromUtf8(process_.readLine()).trimmed();
        });
    }
    ~SecondClient() { stop(); }

    void start()
    {
        // Without this, a second start() would find the "ready" of the previous run and return
        // before the new login.
        lines.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The home belongs to this object and not to the process, so a client started again finds
        // what the earlier run stored.
        environment.insert("ZELVO_HOME", home_.path());
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationDirPath() + "/../messenger_receiver", {email_, password_});
        // A failed assertion only returns from start(), which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
        ASSERT_EVENTUALLY(lines.contains("ready")) << lines.join('\n').toStdString();
    }
    /// Ends it as a viewer closing the application would: its input ends and it quits.
    void stop()
    {
        // Makes a repeated stop() harmless: the destructor calls it again even after the test has
        // stopped the client itself.
        if (process_.state() == QProcess::NotRunning)
            return;
        // The receiver then reads zero bytes from its input and leaves its event loop.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10'000)) {
            process_.kill(); // this child alone, by its id
            process_.waitForFinished();
        }
    }
    // The receiver splits its input at newlines and decodes UTF-8, so one command must not contain
    // a newline.
    void command(const QString& line) { process_.write((line + '\n').toUtf8()); }
    /// The lines that begin so.
    QStringList said(const QString& start) const { return lines.filter(QRegularExpression("^" + start)); }

    QStringList lines;

private:
    QString email_;
    QString password_;
    // Declared before process_ and so destroyed after it: the folder is removed once the child has
    // gone.
    QTemporaryDir home_;
    QProcess process_;
};

TEST_F(Panel, TwoClientsBefriendTalkShareMeetInAGroupAndKeepTheirHistory)
{
    ASSERT_NO_FATAL_FAILURE(logInClient());
    const QString ada = me()->account_id();
    const QString adaRoom = me()->account_service_name();
    SecondClient bob("bob@example.test", password);
    ASSERT_NO_FATAL_FAILURE(bob.start());
    const QString bobId = servers.messenger().accountByEmail("bob@example.test")->id;
    ASSERT_NO_FATAL_FAILURE(start());

    // Bob asks from his client; Ada accepts with a tap.
    bob.command("befriend " + ada);
    // Bob's client prints this when his request has succeeded; the next wait is for the request to
    // reach Ada's panel.
    ASSERT_EVENTUALLY(bob.lines.contains("invited"));
    ASSERT_EVENTUALLY(panel->listRequire().size() == 1);
    panel->onTAbClicked(3);
    stage.settle();
    ASSERT_NO_FATAL_FAILURE(tapRowAction("invitation0", "btnAccept"));
    ASSERT_EVENTUALLY(!panel->progressDialog()->isOpen());
    panel->onTAbClicked(1);
    ASSERT_EVENTUALLY(panel->listFriend().size() == 1);
    stage.settle();

    // Ada writes on the keyboard; Bob's client shows each text as typed.
    ASSERT_NO_FATAL_FAILURE(tapRowAction("friend0", "btnFriendChat"));
    ChatMessage* conversation = panel->openedChatMessageView();
    ASSERT_TRUE(conversation);
    stage.settle();
    // Copied now because the last check needs it after this panel has been deleted.
    const QString bobRoom = conversation->account_service_name();
    // Characters outside ASCII, emoji that take two UTF-16 units each, and the characters that XML
    // reserves, since a message body travels as XML.
    const QStringList said = {"你好，Bob", "🙂🎉", "<&>"};
    stage.tap("textInput_txt");
    for (const QString& text : said) {
        ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(conversation, text));
        ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnSend"));
    }
    ASSERT_NO_FATAL_FAILURE(tapIn(conversation, "btnDone"));
    ASSERT_EVENTUALLY(bob.said("message ").size() == said.size()) << bob.lines.join('\n').toStdString();
    // Comparing by index also proves the order. Bob sees the messages under Ada's room, the same
    // name he uses to write to her.
    for (qsizetype i = 0; i < said.size(); ++i)
        EXPECT_EQ(bob.said("message ")[i], "message " + adaRoom + " TEXT " + said[i]);

    // Bob answers into the open conversation.
    const QStringList answered = {"再见", "👋", "a < b && c > d"};
    // The receiver takes everything after the second space as the text, so "a < b && c > d" keeps
    // its inner spaces.
    for (const QString& text : answered)
        bob.command("send " + adaRoom + " " + text);
    // Three typed texts and three answers make 6 entries, with Bob's at indexes 3 to 5.
    ASSERT_EVENTUALLY(conversation->listChat().size() == said.size() + answered.size());
    for (qsizetype i = 0; i < answered.size(); ++i) {
        const ChatMessageItem& item = conversation->listChat()[said.size() + i];
        EXPECT_EQ(item.chatMessageBody->decodedText(), answered[i]);
        EXPECT_FALSE(item.own());
    }

    // A photo from the gallery and a voice message, by taps.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QDir pictures(storage::picturesFolder());
    ASSERT_TRUE(pictures.mkpath("."));
    ASSERT_TRUE(picture.save(pictures.filePath("IMG_0001.jpg")));
    conversation->setCurrentState("attachment"); // as the hidden attachment button would
    stage.settle();
    stage.tap("btnGallery");
    stage.settle();
    stage.tap("picture0");
    ASSERT_EVENTUALLY(bob.said("message ").size() == said.size() + 1);
    // An image line reads "message ROOM IMAGE ID", which gives four parts as long as neither room
    // nor id holds a space.
    const QStringList photo = bob.said("message ").last().split(' ');
    ASSERT_EQ(photo.size(), 4);
    EXPECT_EQ(photo[2], "IMAGE");
    EXPECT_FALSE(servers.messenger().upload(photo[3]).isEmpty());

    // The variable is set only while the recording screen opens and is cleared before btnRecord is
    // tapped, so it has to be read in between.
    qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
    conversation->setCurrentState("attachment");
    stage.settle();
    stage.tap("btnRecordAudio");
    stage.settle();
    qunsetenv("ZELVO_MICROPHONE");
    stage.tap("btnRecord");
    // The recorder may not exist yet, hence the null check. Waiting for a full second lets the
    // duration check below expect at least 1.
    ASSERT_EVENTUALLY(conversation->recorder() && conversation->recorder()->currentTime() >= 1);
    stage.tap("btnStop");
    ASSERT_EVENTUALLY(bob.said("message ").size() == said.size() + 2);
    const QStringList voice = bob.said("message ").last().split(' ');
    // A voice message has one part more than a photo, because the receiver appends the duration
    // after the media id.
    ASSERT_EQ(voice.size(), 5);
    EXPECT_EQ(voice[2], "AUDIO");
    EXPECT_GE(voice[4].toInt(), 1);
    // A WAV file begins with these four bytes, so the server holds the recorded sound itself and
    // not just an id.
    EXPECT_EQ(servers.messenger().upload(voice[3]).left(4), "RIFF");

    // Away from the conversation, Bob's message counts as unread on his row.
    stage.tap("tab0");
    bob.command("send " + adaRoom + " Still there?");
    // The stored count is awaited before the friends tab is opened, so the badge is read only once
    // there is something to show.
    ASSERT_EVENTUALLY(FriendProxy(bobId).count_unread() == 1);
    panel->onTAbClicked(1);
    stage.settle();
    EXPECT_EQ(support::Stage::find("badge", *stage.find("friend0"))->property("text").toString(), "1");

    // A group by taps; Bob's client accepts the invitation, and the posts go both ways.
    panel->onTAbClicked(2);
    stage.settle();
    stage.tap("btnCreateGroup");
    for (const auto& [field, text] : {std::pair{"group_title", "Film night"}, std::pair{"group_desc", "Fridays"}}) {
        stage.tap(field);
        ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(panel, text));
        ASSERT_NO_FATAL_FAILURE(tapIn(panel, "btnDone"));
    }
    stage.tap("btnGroupAction");
    ASSERT_EVENTUALLY(panel->currentState() == "invitemember");
    stage.settle();
    // Ada has one friend, so the first member offered is Bob.
    stage.tap("member0");
    stage.tap("btnInviteMembers");
    ASSERT_EVENTUALLY(panel->alertDialog()->isOpen() && panel->alertDialog()->btnYes()->visible());
    stage.settle();
    stage.tap("btnYes");
    // No command is sent for this: the receiver accepts by itself and prints the line after its
    // reply has succeeded.
    ASSERT_EVENTUALLY(bob.said("group ").size() == 1) << bob.lines.join('\n').toStdString();
    const QString groupId = bob.said("group ").first().section(' ', 1);
    const QString groupRoom = GroupProxy(groupId).account_service_name();
    ASSERT_FALSE(groupRoom.isEmpty());
    panel->onTAbClicked(2);
    ASSERT_EVENTUALLY(panel->listGroup().size() == 1);
    stage.settle();
    ASSERT_NO_FATAL_FAILURE(tapRowAction("group0", "btnGroupChat"));
    ChatMessage* groupChat = panel->openedChatMessageView();
    ASSERT_TRUE(groupChat && groupChat->isGroupChat());
    stage.settle();
    stage.tap("textInput_txt");
    ASSERT_NO_FATAL_FAILURE(typeOnKeyboard(groupChat, "Popcorn?"));
    ASSERT_NO_FATAL_FAILURE(tapIn(groupChat, "btnSend"));
    ASSERT_NO_FATAL_FAILURE(tapIn(groupChat, "btnDone"));
    // Looks for the exact line instead of counting, because the direct messages above also begin
    // with "message ".
    ASSERT_EVENTUALLY(bob.lines.contains("message " + groupRoom + " TEXT Popcorn?"))
        << bob.lines.join('\n').toStdString();
    bob.command("post " + groupRoom + " Bringing it");
    ASSERT_EVENTUALLY(groupChat->listChat().size() == 2);
    EXPECT_EQ(groupChat->listChat().last().chatMessageBody->decodedText(), "Bringing it");

    // Both clients start again and find their conversation as it was.
    bob.stop();
    ASSERT_NO_FATAL_FAILURE(bob.start());
    bob.command("history " + adaRoom);
    // Three texts, the photo and the voice message make 5 from Ada; three answers and "Still
    // there?" make 4 from Bob. The history is therefore 9 long, and the group's posts stay out of
    // it because they belong to another room.
    const int adaSent = int(said.size()) + 2;
    const int bobSent = int(answered.size()) + 1;
    ASSERT_EVENTUALLY(!bob.said("history ").isEmpty());
    EXPECT_EQ(bob.said("history ").first(), QString("history %1 %2").arg(adaRoom).arg(adaSent + bobSent));

    // The panel goes before the shared instances, and the pointer is cleared while events are
    // still being processed. Views taken from the old panel are not used past this point.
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
    // Oldest first: the first typed text opens the list and Bob's late message closes it.
    const auto& history = panel->openedChatMessageView()->listChat();
    ASSERT_EQ(history.size(), adaSent + bobSent);
    EXPECT_EQ(history.first().chatMessageBody->decodedText(), said.first());
    EXPECT_EQ(history.last().chatMessageBody->decodedText(), "Still there?");
    EXPECT_EQ(panel->openedChatMessageView()->account_service_name(), bobRoom);
}

} // namespace
