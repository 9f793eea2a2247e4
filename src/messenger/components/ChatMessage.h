#pragma once

#include "messenger/components/AudioRecorderComponent.h"
#include "messenger/components/PhotoCamera.h"
#include "messenger/components/PicturePicker.h"
#include "messenger/models/chat/ChatMessageItem.h"
#include "platform/base/ObservableList.h"
#include "platform/ui/Screen.h"

#include <QPointer>

namespace http {
class Reply;
}

namespace messenger {

class IndexView;
struct ChatMessageEvent;

/// The screen of one conversation, with a friend or in a group: its stored messages, those that arrive while it is
/// open, and a text bar that sends text. The attachment panel (photos, voice) is hidden when the screen starts.
class ChatMessage : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The largest voice file that is uploaded.
    static constexpr qint64 MAX_VIDEO_SIZE = 5 * 1024 * 1024;

    ZELVO_PROPERTY(QString, account_name)
    ZELVO_PROPERTY(QString, thumb)
    ZELVO_CONTROL(ui::ListControl, chatMessageList)
    ZELVO_CONTROL(ui::Control, textFrame)
    ZELVO_CONTROL(ui::TextField, textInput_txt)
    ZELVO_CONTROL(ui::Button, btnSend)
    ZELVO_CONTROL(ui::Button, btn_attachment)
    ZELVO_CONTROL(ui::Control, attachmentPanel)
    ZELVO_CONTROL(ui::Button, btnAttachClose)
    ZELVO_CONTROL(ui::Button, btnCamera)
    ZELVO_CONTROL(ui::Button, btnGallery)
    ZELVO_CONTROL(ui::Button, btnRecordVideo)
    ZELVO_CONTROL(ui::Button, btnVideoGallery)
    ZELVO_CONTROL(ui::Button, btnRecordAudio)
    ZELVO_CONTROL(ui::Button, btnAudioFile)

    explicit ChatMessage(QQuickItem* parent = nullptr);
    /// Gives every control its text in the language in use.
    void labelControls();
    ~ChatMessage() override;

    void setChatRoomData(const QString& accountOrGroup_id, const QString& account_service_name,
                         const QString& account_name, bool isGroupChat = false, const QString& thumb = {});
    const QString& accountOrGroup_id() const { return accountOrGroup_id_; }
    const QString& account_service_name() const { return room_; }
    bool isGroupChat() const { return isGroupChat_; }
    const QList<ChatMessageItem>& listChat() const { return items_; }

    void sendMessage(const QString& type, const QString& text = {}, const QString& mediaId = {}, double duration = 0);
    void onNewMessage(const ChatMessageEvent& event);
    Q_INVOKABLE void sendButtonClicked();

    // The attachment panel's entries.
    void closeAttachmentDialog();
    void pickPictureFromCamera();
    void pickPictureFromGallery();
    void recordVideo() {}
    void pickVideoFromGallery() {}
    void recordAudio();
    void pickAudio() {}
    /// A photo delivered by a camera or a picker: copied to a new temporary file and uploaded.
    void photoDelivered(const QByteArray& bytes);
    /// A finished recording: uploaded unless missing or too large.
    void voiceRecorded(const QString& audioPath, int duration);
    AudioRecorderComponent* recorder() const { return recorder_; }
    /// The photo sources, each made at its first use and kept while the screen lives.
    PhotoCamera* photoCamera() const { return photoCamera_; }
    PicturePicker* picturePicker() const { return picker_; }

signals:
    /// The list should show its last item.
    void scrollToBottomRequested();

protected:
    void completed() override;

private:
    void fetchChatHistory();
    void scrollToBottom();
    void openKeyboard();
    IndexView* panel() const;
    QQuickItem* overlayOwner() const;
    void showAlert(const QString& message);
    /// Sends one message; whether the connection took it.
    bool send(const QString& type, const QString& text, const QString& mediaId, double duration);
    void append(const ChatMessageItem& item);
    void upload(const QString& path, const QString& uploadPath, const QString& field, bool voice, int duration);

    QString accountOrGroup_id_;
    QString room_;
    bool isGroupChat_ = false;
    QString ownId_;
    QString ownName_;
    QList<ChatMessageItem> items_;
    base::ObservableList<QVariantMap> bubbles_;
    QPointer<AudioRecorderComponent> recorder_;
    QPointer<PhotoCamera> photoCamera_;
    QPointer<PicturePicker> picker_;
};

} // namespace messenger
