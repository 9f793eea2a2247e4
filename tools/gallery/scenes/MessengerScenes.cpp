// The messenger panel in each of its states, the conversation, the voice recorder, the photo camera, the picture
// gallery and the panel's pop-ups.

#include "gallery/Scene.h"

#include "demo/media/DemoMedia.h"
#include "messenger/components/AlertDialog.h"
#include "messenger/components/AudioRecorderComponent.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/components/PhotoCamera.h"
#include "messenger/components/PicturePicker.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "platform/storage/Paths.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

using gallery::Context;
using namespace messenger;

namespace {

constexpr auto Bob = "5002";
// Must equal the account service name that seedStore builds for this friend, "5002" followed by
// "@zelvo.test". The seeded messages are stored under this room, and the chat scenes open the same
// one.
constexpr auto BobRoom = "5002@zelvo.test";

// The typed text is encoded before it goes into the body, so characters with a meaning in XML,
// such as the "<&>" in one of the seeded messages, do not break the result of toXML().
QString textBody(const QString& typed)
{
    ChatMessageBodyModel body;
    body.message_type(ChatMessageType::TEXT);
    body.text(ChatMessageBodyModel::encodeText(typed));
    return body.toXML();
}

/// A store of the scenes' own, in a folder of their own, with two friends, two groups, two invitations and a
/// conversation of each kind of message.
void seedStore()
{
    // Static, so the folder lasts for the whole run and is removed at its end. It is used only
    // when no home has been set from outside, and the variable has to be in place before the
    // database is connected.
    static QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ZELVO_HOME"))
        qputenv("ZELVO_HOME", home.path().toUtf8());
    static bool seeded = false;
    // Connecting and setting up the proxies happens on each call. Only the rows below are written
    // once.
    SqlDataManager::instance().connectDataBase(Tables::DATABASE);
    Tables::setupProxies();
    // exchange returns the old value: the first call gets false and goes on to write the rows,
    // later calls get true and leave. Without it, each scene would add the same conversation
    // again.
    if (std::exchange(seeded, true))
        return;
    // The unread counts 3, 0 and 2 show friends both with and without waiting messages, and one
    // name is in Chinese to exercise the fonts.
    for (const auto& [id, name, unread] :
         {std::tuple{Bob, "Bob Åkesson", 3}, std::tuple{"5003", "李华", 0}, std::tuple{"5004", "Carla Mendes", 2}}) {
        FriendProxy row;
        row.set_account_id(id);
        row.set_full_name(name);
        row.set_account_service_name(QString(id) + "@zelvo.test");
        row.set_count_unread(unread);
        row.save();
    }
    for (const auto& [id, title, unread] : {std::tuple{"g1", "Film night", 2}, std::tuple{"g2", "周末徒步", 0}}) {
        GroupProxy row;
        row.set_group_id(id);
        row.set_group_title(title);
        row.set_group_desc("Fridays at eight");
        row.set_account_service_name(QString(id) + "@groups.zelvo.test");
        row.set_count_unread(unread);
        row.save();
    }
    // A friend's invitation carries no group. The second one names the group "g3", which is not
    // among the two groups stored above.
    InvitationProxy request;
    request.set_invitation_id("i1");
    request.set_account_id("5005");
    request.set_account_name("Dana");
    request.set_account_service_name("5005@zelvo.test");
    request.set_invitation_type(InvitationProxy::FRIEND);
    request.save();
    InvitationProxy group;
    group.set_invitation_id("i2");
    group.set_account_id("5003");
    group.set_account_name("李华");
    group.set_account_service_name("5003@zelvo.test");
    group.set_group_id("g3");
    group.set_group_name("Chess club");
    group.set_invitation_type(InvitationProxy::GROUP);
    group.save();

    // The viewer's own messages carry her account id; in the scenes, where no account is stored, that is "".
    const auto message = [](const QString& author, const QString& name, const QString& body) {
        // All messages go into the same room; only the author tells the two sides apart.
        ChatMessageProxy row;
        row.set_chat_room_id(BobRoom);
        row.set_account_id(author);
        row.set_account_name(name);
        row.set_chat_message_body(body);
        row.set_chat_message_id("m");
        row.save();
    };
    message(Bob, "Bob Åkesson", textBody("Are we still on for tonight?"));
    message("", "", textBody("Yes! 你好 🙂 Bring the popcorn <&>"));
    // The voice message has just a type and a duration, with no recording behind it.
    ChatMessageBodyModel voice;
    voice.message_type(ChatMessageType::AUDIO);
    voice.duration("75");
    message(Bob, "Bob Åkesson", voice.toXML());
    message("", "", textBody("On my way — see you at eight."));
}

/// A picture gallery when the device has none: a few pictures of skies and fields, the newest first.
void seedPictures()
{
    // The folder depends on the home set by seedStore, which therefore has to run first. If the
    // folder already exists nothing is written, so existing pictures are left alone and a second
    // call does no work.
    const QDir folder(storage::picturesFolder());
    if (folder.exists())
        return;
    folder.mkpath("Camera");
    const QList<std::pair<QColor, QColor>> scenery = {
        {"#87ceeb", "#3a7d44"}, {"#ff9966", "#5b3a29"}, {"#1e3c72", "#2a5298"}, {"#f8b195", "#6c5b7b"},
        {"#a8e063", "#56ab2f"}, {"#ffd194", "#70e1f5"}, {"#2c3e50", "#bdc3c7"}, {"#e96443", "#904e95"},
    };
    const QDateTime now = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < scenery.size(); ++i) {
        // Every third picture is upright: numbers 0, 3 and 6 of the eight are 480 × 640, the
        // others 640 × 480. The picker is thus shown with both shapes.
        QImage picture(i % 3 == 0 ? QSize(480, 640) : QSize(640, 480), QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, picture.height());
        sky.setColorAt(0, scenery[i].first);
        // The two stops at 0.6 and 0.61 lie so close together that the colour changes almost at
        // once, which draws a horizon. In a picture 640 high it is near row 384.
        sky.setColorAt(0.6, scenery[i].first.lighter(120));
        sky.setColorAt(0.61, scenery[i].second);
        sky.setColorAt(1, scenery[i].second.darker(140));
        painter.fillRect(picture.rect(), sky);
        painter.setBrush(QColor(255, 240, 200));
        painter.setPen(Qt::NoPen);
        // The sun moves to the right from picture to picture: for i = 0 its centre is at 480 × 2 /
        // 12 = 80, for i = 7 at 640 × 9 / 12 = 480.
        painter.drawEllipse(QPoint(picture.width() * (i + 2) / 12, picture.height() / 4), 40, 40);
        // Painting is ended before the image is saved, so everything drawn is in it and the
        // painter no longer holds it.
        painter.end();
        const QString path = folder.filePath(QString("Camera/IMG_%1.jpg").arg(1001 + i));
        picture.save(path, "JPG", 85);
        // The file is opened again because its time can only be set on an open file, and ReadWrite
        // keeps the contents. The times lie an hour apart: IMG_1001 is dated eight hours back and
        // IMG_1008 one hour back, so the last one written is the newest.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(now.addSecs(-3600 * (scenery.size() - i)), QFileDevice::FileModificationTime);
    }
}

/// The panel as the main view holds it: a side panel along the right edge, 38 % of the width within 340 to 440.
IndexView& panel(Context& scene)
{
    seedStore();
    auto& shown = scene.make<IndexView>();
    shown.setParentItem(&scene.owner());
    const qreal margin = 16;
    // The margins win over the lower limit. At an owner width of 1280, 38 % is 486.4 and is cut to
    // 440; at 1000 it is 380; at 360 it is raised to 340 but then held to 360 − 32 = 328, which
    // leaves 16 on either side.
    const qreal width =
        std::min(std::clamp<qreal>(scene.owner().width() * 0.38, 340, 440), scene.owner().width() - 2 * margin);
    shown.setPosition({scene.owner().width() - width - margin, margin});
    shown.setSize({width, scene.owner().height() - 2 * margin});
    shown.tabMenu();
    scene.settle();
    return shown;
}

// The tabs are numbered 0 for the public chat, 1 for friends, 2 for groups and 3 for invitations.
// The second settle lets the tab's lists fill before a scene marks an entry in them.
IndexView& panelAt(Context& scene, int tab)
{
    IndexView& shown = panel(scene);
    shown.onTAbClicked(tab);
    scene.settle();
    return shown;
}

} // namespace

ZELVO_SCENE("IndexView.reconnect", [](Context& scene) {
    IndexView& shown = panel(scene);
    // The handler for a failed login is called directly with a composed text, so no chat server
    // has to refuse anything.
    shown.onCustomerLoggedInFailed(qtTrId("unalbetologintochatserver") + " : " + "No such account");
    shown.reFreshChatView();
});

ZELVO_SCENE("IndexView.publicChat", [](Context& scene) { panelAt(scene, 0); });

ZELVO_SCENE("IndexView.friendList", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    shown.friendlist()->selectedIndex(0);
});

ZELVO_SCENE("IndexView.groupList", [](Context& scene) {
    IndexView& shown = panelAt(scene, 2);
    shown.grouplist()->selectedIndex(1);
});

ZELVO_SCENE("IndexView.invitation", [](Context& scene) {
    IndexView& shown = panelAt(scene, 3);
    shown.refreshInvitation();
    shown.requireList()->selectedIndex(1);
});

ZELVO_SCENE("IndexView.invitationSearch", [](Context& scene) {
    IndexView& shown = panelAt(scene, 3);
    shown.radioAddFriend()->click();
    shown.textInput_username()->text("Carla");
});

ZELVO_SCENE("IndexView.require", [](Context& scene) {
    // The flag is static and shared by every panel. It is set before the panel is made and put
    // back afterwards, so the scenes that follow get the usual layout.
    IndexView::CHINESE_MODE = true;
    panelAt(scene, 3);
    IndexView::CHINESE_MODE = false;
});

ZELVO_SCENE("IndexView.creategroup", [](Context& scene) {
    IndexView& shown = panelAt(scene, 2);
    shown.onCreateGroupClicked();
    shown.group_title()->text("Film night");
});

ZELVO_SCENE("IndexView.groupHome", [](Context& scene) {
    IndexView& shown = panelAt(scene, 2);
    // The group is marked first because the handler below takes no argument and has to work from
    // the selection.
    shown.grouplist()->selectedIndex(0);
    shown.onGroupHomeClicked();
});

ZELVO_SCENE("IndexView.invitemember", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    shown.gotoInviteMembers();
    shown.toggleMember(1);
});

ZELVO_SCENE("IndexView.chatMessage", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    // Opened with the same id and room that seedStore used, so the stored conversation, including
    // its voice message, is there to be shown.
    shown.openChatMessageView(Bob, BobRoom, "Bob Åkesson", false, {});
    scene.settle();
});

ZELVO_SCENE("ChatMessage.attachment", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    shown.openChatMessageView(Bob, BobRoom, "Bob Åkesson", false, {});
    scene.settle();
    // The conversation view is asked for only after it has been opened and has settled.
    shown.openedChatMessageView()->setCurrentState("attachment");
});

ZELVO_SCENE("ProgressDialog", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    // No upload is running; the percentage is part of the text.
    shown.openProgressDialog(qtTrId("uploadingaudio") + " 42%");
});

ZELVO_SCENE("MessengerAlertDialog.confirm", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    // The callback is empty, so confirming has no effect on the stored friends.
    shown.openAlertDialog(qtTrId("areyousure"), true, [] {});
});

ZELVO_SCENE("MessengerAlertDialog", [](Context& scene) {
    IndexView& shown = panelAt(scene, 1);
    shown.openAlertDialog(qtTrId("unabletoremovefriend"));
});

ZELVO_SCENE("AudioRecorderComponent", [](Context& scene) {
    auto& recorder = scene.make<AudioRecorderComponent>();
    recorder.open(&scene.owner(), true);
});

ZELVO_SCENE("AudioRecorderComponent.recording", [](Context& scene) {
    // The variable is in force while the recorder is made, opened and settled, and is cleared
    // before recording starts. The recorder must have taken its source by then.
    qputenv("ZELVO_MICROPHONE", "/nonexistent/zelvo-silence.flv");
    auto& recorder = scene.make<AudioRecorderComponent>();
    recorder.open(&scene.owner(), true);
    scene.settle();
    qunsetenv("ZELVO_MICROPHONE");
    recorder.record();
    // 7.3 seconds lies well between two whole seconds, so a small shift in timing does not change
    // a counter that shows whole seconds.
    scene.advance(std::chrono::milliseconds(7300));
});

ZELVO_SCENE("PhotoCamera", [](Context& scene) {
    const QString bars = demo::DemoMedia::file({"Camera", {}, {640, 480}, 440, 8});
    // Set only around making and opening the camera, so that later scenes do not inherit the
    // colour bars. The time advanced afterwards lets pictures arrive.
    qputenv("ZELVO_CAMERA", bars.toUtf8());
    auto& camera = scene.make<PhotoCamera>();
    camera.open(&scene.owner(), true);
    qunsetenv("ZELVO_CAMERA");
    scene.advance(std::chrono::milliseconds(1500));
});

ZELVO_SCENE("PicturePicker", [](Context& scene) {
    // The order matters: seedStore sets the home folder under which seedPictures looks for the
    // gallery and creates it.
    seedStore();
    seedPictures();
    auto& picker = scene.make<PicturePicker>();
    picker.open(&scene.owner(), true);
    scene.settle();
    // The thumbnails are decoded off the UI thread; the scene shows them once all are in.
    scene.waitUntil([&] {
        int loading = 0;
        int ready = 0;
        // A std::function, because the visitor calls itself for the children and needs a name to
        // do so. It walks the whole tree of items below the picker.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // Status 1 is Ready for a Qt Quick image. Every other status, an empty or failed one
            // included, counts as still loading and keeps the wait going.
            if (item->inherits("QQuickImage"))
                ++(item->property("status").toInt() == 1 ? ready : loading);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(&picker);
        // At least one finished image is required, since before the first thumbnail exists both
        // counts are zero and the wait would end at once.
        return ready > 0 && loading == 0;
    });
});

ZELVO_SCENE("PicturePicker.empty", [](Context& scene) {
    seedStore();
    // A gallery of its own with nothing in it.
    static QTemporaryDir empty;
    // Remembered so that it can be put back at the end. seedStore has run by now, so the variable
    // is set and the value is the home that the other scenes share.
    const QByteArray home = qgetenv("ZELVO_HOME");
    qputenv("ZELVO_HOME", empty.path().toUtf8());
    // The folder is created but left empty, so the picker meets a gallery without pictures and not
    // a missing one.
    QDir().mkpath(storage::picturesFolder());
    auto& picker = scene.make<PicturePicker>();
    picker.open(&scene.owner(), true);
    // Put back once the picker is open, so that scenes run later find the seeded home and its
    // pictures again.
    qputenv("ZELVO_HOME", home);
});
