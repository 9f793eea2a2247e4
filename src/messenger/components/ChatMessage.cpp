#include "messenger/components/ChatMessage.h"

#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboard.h"
#include "component/kit/VirtualKeyboardEvent.h"
#include "core/UserActivity.h"
#include "messenger/components/AudioRecorderComponent.h"
#include "messenger/components/ChatBubble.h"
#include "messenger/components/IndexView.h"
#include "messenger/config/APIService.h"
#include "messenger/events/ChatMessageEvent.h"
#include "messenger/manager/ConnectionManager.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/utils/HttpUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace messenger {

void ChatMessage::labelControls()
{
    textInput_txt()->prompt(qtTrId("messenger_message_prompt"));
    btnSend()->label(qtTrId("messenger_send"));
    btnAttachClose()->label(qtTrId("close"));
    btnCamera()->label(qtTrId("messenger_camera"));
    btnGallery()->label(qtTrId("messenger_gallery"));
    btnRecordVideo()->label(qtTrId("messenger_recordvideo"));
    btnVideoGallery()->label(qtTrId("messenger_videogallery"));
    btnRecordAudio()->label(qtTrId("messenger_recordaudio"));
    btnAudioFile()->label(qtTrId("messenger_audiofile"));
}

ChatMessage::ChatMessage(QQuickItem* parent) : Screen(parent)
{
    chatMessageList()->setModel(&bubbles_);
    labelControls();
    attachmentPanel()->show(false);
    // Hidden before the layout is first made, so that it never takes room; no operation shows it again.
    btn_attachment()->show(false);
    defineStates({
        {"chatting"},
        {"attachment",
         {{attachmentPanel(), "visible", true},
          {attachmentPanel(), "includeInLayout", true},
          {textFrame(), "visible", false},
          {textFrame(), "includeInLayout", false}}},
    });
    connect(btnSend(), &ui::Button::clicked, this, &ChatMessage::sendButtonClicked);
    connect(textInput_txt(), &ui::TextField::activated, this, &ChatMessage::openKeyboard);
    connect(btn_attachment(), &ui::Button::clicked, this, [this] { setCurrentState("attachment"); });
    connect(btnAttachClose(), &ui::Button::clicked, this, &ChatMessage::closeAttachmentDialog);
    connect(btnCamera(), &ui::Button::clicked, this, &ChatMessage::pickPictureFromCamera);
    connect(btnGallery(), &ui::Button::clicked, this, &ChatMessage::pickPictureFromGallery);
    connect(btnRecordVideo(), &ui::Button::clicked, this, &ChatMessage::recordVideo);
    connect(btnVideoGallery(), &ui::Button::clicked, this, &ChatMessage::pickVideoFromGallery);
    connect(btnRecordAudio(), &ui::Button::clicked, this, &ChatMessage::recordAudio);
    connect(btnAudioFile(), &ui::Button::clicked, this, &ChatMessage::pickAudio);
}

ChatMessage::~ChatMessage()
{
    if (recorder_)
        recorder_->deleteLater();
}

void ChatMessage::setChatRoomData(const QString& accountOrGroup_id, const QString& account_service_name,
                                  const QString& name, bool isGroupChat, const QString& picture)
{
    accountOrGroup_id_ = accountOrGroup_id;
    room_ = account_service_name;
    isGroupChat_ = isGroupChat;
    account_name(name);
    thumb(picture);
    if (const auto user = core::UserActivity::getInstance().getMirunUser()) {
        ownId_ = user->account_id();
        ownName_ = user->full_name();
    }
}

void ChatMessage::completed()
{
    connect(&ConnectionManager::getInstance(), &ConnectionManager::onNewMessage, this, &ChatMessage::onNewMessage);
    btn_attachment()->show(false);
    setCurrentState("chatting");
    fetchChatHistory();
}

IndexView* ChatMessage::panel() const
{
    int levels = 0;
    for (ui::Screen* screen = parentScreen(); screen && levels < 4; screen = screen->parentScreen(), ++levels)
        if (auto* found = qobject_cast<IndexView*>(screen))
            return found;
    return qobject_cast<IndexView*>(parent());
}

QQuickItem* ChatMessage::overlayOwner() const
{
    if (IndexView* host = panel())
        return host->overlayOwner();
    return window() ? window()->contentItem() : const_cast<ChatMessage*>(this);
}

void ChatMessage::showAlert(const QString& message)
{
    if (IndexView* host = panel())
        host->openAlertDialog(message);
}

void ChatMessage::fetchChatHistory()
{
    const Rows rows = ChatMessageProxy::history(room_).value_or(Rows{});
    if (rows.isEmpty())
        return;
    QList<ChatMessageItem> items;
    QList<QVariantMap> shown;
    for (const Row& row : rows) {
        ChatMessageItem item;
        item.chatMessageBody = std::make_shared<ChatMessageBodyModel>();
        item.chatMessageBody->setBody(row.value("chat_message_body").toString());
        item.loggedin_account_id = ownId_;
        item.account_id = row.value("account_id").toString();
        item.account_name = row.value("account_name").toString();
        items << item;
        shown << presentBubble(item);
    }
    items_ = items;
    bubbles_.assign(shown);
    scrollToBottom();
}

void ChatMessage::append(const ChatMessageItem& item)
{
    items_ << item;
    bubbles_.append(presentBubble(item));
    scrollToBottom();
}

void ChatMessage::scrollToBottom()
{
    if (!bubbles_.empty())
        emit scrollToBottomRequested();
}

void ChatMessage::onNewMessage(const ChatMessageEvent& event)
{
    if (event.roomID != room_)
        return;
    ChatMessageItem item;
    item.loggedin_account_id = ownId_;
    item.account_id = event.accountID;
    item.account_name = event.accountName;
    item.chatMessageBody = event.chatMessageBody;
    append(item);
}

void ChatMessage::sendMessage(const QString& type, const QString& text, const QString& mediaId, double duration)
{
    send(type, text, mediaId, duration);
}

bool ChatMessage::send(const QString& type, const QString& text, const QString& mediaId, double duration)
{
    auto body = std::make_shared<ChatMessageBodyModel>();
    const QString id = ConnectionManager::generateMessageID();
    body->message_id(id);
    body->message_type(type);
    if (type == ChatMessageType::TEXT) {
        body->text(ChatMessageBodyModel::encodeText(text));
    } else if (type == ChatMessageType::IMAGE) {
        body->image_thumb(mediaId);
        body->image_url(mediaId);
    } else if (type == ChatMessageType::VIDEO || type == ChatMessageType::AUDIO) {
        body->video_thumb(mediaId);
        body->video_url(mediaId);
        body->duration(QString::number(static_cast<qint64>(duration)));
    }
    ChatMessageItem item{body, ownId_, ownId_, ownName_};
    const QString xml = body->toXML();
    if (!ConnectionManager::getInstance().sendMessage(room_, isGroupChat_, xml, id)) {
        showAlert(qtTrId("unabletosendmessge"));
        return false;
    }
    append(item);
    ChatMessageProxy row;
    row.set_account_id(ownId_);
    row.set_account_name(ownName_);
    row.set_chat_message_id(id);
    row.set_chat_room_id(room_);
    row.set_chat_type(type);
    row.set_timestamp(QString::number(QDateTime::currentMSecsSinceEpoch()));
    row.set_chat_message_body(xml);
    row.save();
    textInput_txt()->text({});
    const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
    if (isGroupChat_) {
        GroupProxy group;
        if (group.selectByGroupID(accountOrGroup_id_)) {
            group.set_last_chat_time(now);
            group.save();
        }
    } else {
        FriendProxy friendRow;
        if (friendRow.selectFriendFromAccountID(accountOrGroup_id_)) {
            friendRow.set_last_chat_time(now);
            friendRow.save();
        }
    }
    return true;
}

void ChatMessage::sendButtonClicked()
{
    // The text stays in the field unless it went out.
    if (!textInput_txt()->text().isEmpty())
        sendMessage(ChatMessageType::TEXT, textInput_txt()->text());
}

void ChatMessage::openKeyboard()
{
    kit::MainView* view = kit::mainControllerView(this);
    textFrame()->show(false);
    if (view)
        view->playerControl().show(false);
    auto* keyboard = new component::VirtualKeyboard(this);
    QQuickItem* owner = overlayOwner();
    keyboard->setSize(owner->size());
    keyboard->message(textInput_txt()->text());
    // A text that could not be sent stays in the field, though the keyboard empties its own line after Send.
    auto refused = std::make_shared<bool>(false);
    connect(keyboard, &component::VirtualKeyboard::onKeyClicked, this,
            [this, keyboard, refused](const component::VirtualKeyboardEvent& event) {
                if (event.keyLabel != component::VirtualKeyboardEvent::KEY_SEND)
                    return;
                const QString typed = keyboard->textInput()->text();
                textInput_txt()->text(typed);
                *refused = !send(ChatMessageType::TEXT, typed, {}, 0);
                if (!*refused)
                    textInput_txt()->text({});
            });
    connect(keyboard, &ui::Popup::closed, this, [this, keyboard, refused](bool commit, const QVariant& data) {
        if (commit) {
            const QString text = data.toMap().value("text").toString();
            if (!text.isEmpty() || !*refused)
                textInput_txt()->text(text);
            textFrame()->show(true);
            if (kit::MainView* main = kit::mainControllerView(this))
                main->playerControl().show(true);
        }
        keyboard->disconnect(this);
        keyboard->deleteLater();
    });
    keyboard->open(owner);
}

void ChatMessage::closeAttachmentDialog()
{
    setCurrentState("chatting");
}

void ChatMessage::pickPictureFromCamera()
{
    if (!PhotoCamera::available()) {
        showAlert(qtTrId("unabletoopencamera"));
        return;
    }
    if (!photoCamera_) {
        photoCamera_ = new PhotoCamera(this);
        connect(photoCamera_, &PhotoCamera::photoTaken, this, &ChatMessage::photoDelivered);
        connect(photoCamera_, &PhotoCamera::failed, this, [this] { showAlert(qtTrId("unabletoopencamera")); });
    }
    photoCamera_->open(overlayOwner(), true);
}

void ChatMessage::pickPictureFromGallery()
{
    if (!PicturePicker::available()) {
        showAlert(qtTrId("unabletoopengallery"));
        return;
    }
    if (!picker_) {
        picker_ = new PicturePicker(this);
        connect(picker_, &PicturePicker::picked, this, &ChatMessage::photoDelivered);
        connect(picker_, &PicturePicker::failed, this, [this] { showAlert(qtTrId("unabletoopengallery")); });
    }
    picker_->open(overlayOwner(), true);
}

void ChatMessage::photoDelivered(const QByteArray& bytes)
{
    auto* folder = new QTemporaryDir;
    folder->setAutoRemove(false);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const QString name = QString("IMG%1%2%3%4%5%6.jpg")
                             .arg(date.year())
                             .arg(date.month() - 1)
                             .arg(date.dayOfWeek() % 7)
                             .arg(time.hour())
                             .arg(time.minute())
                             .arg(time.second());
    const QString path = QDir(folder->path()).filePath(name);
    delete folder;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        showAlert(qtTrId("unabletouploadimage") + ":" + file.errorString());
        return;
    }
    file.close();
    if (IndexView* host = panel())
        host->openProgressDialog(qtTrId("uploading") + "\n" + qtTrId("pleasewait"));
    upload(path, APIService::PATH_CHAT_UPLOAD_PHOTO, "image_file", false, 0);
}

void ChatMessage::recordAudio()
{
    if (recorder_)
        recorder_->deleteLater();
    recorder_ = new AudioRecorderComponent;
    QQuickItem* owner = overlayOwner();
    recorder_->setSize(owner->size());
    connect(recorder_, &AudioRecorderComponent::closeRequested, this, [this] {
        recorder_->close();
        recorder_->deleteLater();
    });
    connect(recorder_, &AudioRecorderComponent::recordFinished, this, [this](const AudioRecorderEvent& event) {
        recorder_->close();
        recorder_->deleteLater();
        voiceRecorded(event.audioPath, event.duration);
    });
    recorder_->open(owner, true);
}

void ChatMessage::voiceRecorded(const QString& audioPath, int duration)
{
    const QFileInfo file(audioPath);
    if (!file.exists()) {
        showAlert("Audio file not found");
        return;
    }
    if (file.size() > MAX_VIDEO_SIZE) {
        showAlert("Couldn't upload file. Max file fize is 5MB");
        return;
    }
    if (IndexView* host = panel())
        host->openProgressDialog(qtTrId("uploadingaudio") + "\n" + qtTrId("pleasewait"));
    upload(audioPath, APIService::PATH_CHAT_UPLOAD_VIDEO, "video_file", true, duration);
}

void ChatMessage::upload(const QString& path, const QString& uploadPath, const QString& field, bool voice, int duration)
{
    const QString failure = voice ? qtTrId("unabletouploadaudio") : qtTrId("unabletouploadimage") + ":";
    http::Reply* reply = HttpUtil::uploadFileNew(APIService::SERVER_API_PATH() + uploadPath, {}, path, field);
    if (!reply) {
        if (IndexView* host = panel())
            host->closeProgressDialog();
        showAlert(voice ? failure : failure + QFileInfo(path).fileName());
        return;
    }
    if (voice) {
        auto shown = std::make_shared<long>(0);
        connect(reply, &http::Reply::uploadProgress, this, [this, shown](qint64 sent, qint64 total) {
            if (total <= 0)
                return;
            const long percent = std::lround(double(sent) * 100 / double(total));
            if (percent == *shown)
                return;
            *shown = percent;
            if (IndexView* host = panel())
                host->openProgressDialog(qtTrId("uploadingaudio") + ' ' + QString::number(percent) + '%');
        });
    }
    connect(reply, &http::Reply::finished, this, [this, voice, duration](const QByteArray& body) {
        if (IndexView* host = panel())
            host->closeProgressDialog();
        const auto answer = HttpUtil::responseJSON(body, true);
        if (!answer)
            return;
        const json::Value* rcode = json::member(*answer, "rcode");
        if (!rcode || json::toText(*rcode) != "OK") {
            const json::Value* message = json::member(*answer, "message");
            showAlert(message ? json::toText(*message) : QString());
            return;
        }
        const json::Value* id = json::member(*answer, voice ? "video_id" : "image_id");
        setCurrentState("chatting");
        sendMessage(voice ? ChatMessageType::AUDIO : ChatMessageType::IMAGE, {}, id ? json::toText(*id) : QString(),
                    duration);
    });
    connect(reply, &http::Reply::failed, this, [this, voice, failure](const QString& error, int) {
        if (IndexView* host = panel())
            host->closeProgressDialog();
        showAlert(voice ? failure : failure + error);
    });
}

} // namespace messenger
