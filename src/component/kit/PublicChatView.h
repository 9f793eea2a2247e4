#pragma once

#include "model/Channel.h"
#include "platform/base/ObservableList.h"
#include "platform/base/Timer.h"
#include "platform/json/Json.h"
#include "platform/ui/Screen.h"
#include "util/HttpUtil.h"

#include <QPointer>
#include <QVariantMap>

namespace kit {

class ChatKeyboard;

/// A view of the public chat of the live channel played last: it polls the chat server every 2 seconds while the
/// control bar's chat toggle is on, remembers the server's time of each channel, and posts the viewer's lines.
/// The main screen's chat and the messenger panel's public chat differ in a few steps, which they override.
class PublicChatView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each public chat view is a class of its own.")
    /// How many lines `chatGroup` holds.
    Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)
    /// A tap on the text field opens the chat keyboard only while this is on.
    ZELVO_PROPERTY(bool, isVirtualKeyboard, true)
public:
    ZELVO_CONTROL(ui::ListControl, chatGroup)
    ZELVO_CONTROL(ui::Control, warning_container)
    ZELVO_CONTROL(ui::Label, label_alert)
    ZELVO_CONTROL(ui::Control, textFrame)
    ZELVO_CONTROL(ui::TextField, textInput_txt)
    ZELVO_CONTROL(ui::Button, btnSend)

    enum class Style { Heading, Message, Warning };
    struct CacheEntry {
        QString channel_id;
        QString last_chat_date;
    };

    static constexpr base::Milliseconds PollInterval = 2000ms;
    /// The type id of a live channel, the one kind whose chat is open.
    static constexpr int CHANNEL_LIVE = 2;
    static constexpr auto GET_TIME = "/api/chat/getTime";
    static constexpr auto LIST_CHAT = "/api/chat/listChat";
    static constexpr auto ADD_CHAT = "/api/chat/addChat";

    ~PublicChatView() override;

    /// Removes every line, empties the field and stops the poll; the channel, the date and the time cache stay.
    Q_INVOKABLE void clearChat();
    /// Follows the stored last viewed channel and polls at once.
    Q_INVOKABLE virtual void chatEnable() = 0;
    /// Posts the field's text; a failed check shows as a red line and keeps the text.
    Q_INVOKABLE void sendMsg();
    /// The poll timer's tick.
    void onTick() { pollStep(); }

    void addLine(Style style, const QString& text);

    const QString& channel_id() const { return channel_id_; }
    const QString& last_chat_date() const { return last_chat_date_; }
    const QList<CacheEntry>& chatChache() const { return chatChache_; }
    bool polling() const { return timer_.running(); }
    /// The lines, each a map of `text`, `color`, `bold` and `size` (the application record's font size), newest
    /// at the end.
    const base::ObservableList<QVariantMap>& lines() const { return lines_; }
    int lineCount() const { return lines_.size(); }

signals:
    /// A request of the view failed in transport.
    void HTTPError();
    void lineCountChanged();

protected:
    explicit PublicChatView(QQuickItem* parent = nullptr);

    void completed() override;

    /// Whether the view starts polling when it is made.
    virtual bool pollsFromCreation() const = 0;
    /// The first step of each poll: false stops it there, with the timer as it is.
    virtual bool mayPoll() = 0;
    /// Whether the input row makes way for the chat keyboard while it is open.
    virtual bool hidesInputRowForKeyboard() const = 0;

    /// The stored last viewed channel, or null.
    static std::shared_ptr<model::Channel> storedChannel();
    /// The reason key of the first check that fails (login, channel, live), or "" when all pass.
    static QString failedCheck();

    /// Starts following `channel`: a different one removes the lines and forgets the date.
    void follow(const model::Channel& channel);
    /// Polls at once, whether or not a poll is out; answers to what was out before are dropped.
    void pollNow();

private:
    void pollStep();
    void serverTimeStep();
    void requestLines();
    void failureStep();
    void startTimer();
    void openKeyboard();

    /// Sends `params` to `path` under the chat server. `answered` gets the decoded answer; a malformed one is
    /// dropped. A poll request counts as out until its answer or failure.
    void send(const char* path, util::Params params, std::function<void(const json::Value&)> answered, bool poll);

    base::Timer timer_{PollInterval};
    QString channel_id_;
    QString last_chat_date_;
    QList<CacheEntry> chatChache_;
    base::ObservableList<QVariantMap> lines_;
    /// Changes whenever the view leaves what it was polling (a clear, a new enable), so late answers are dropped.
    int generation_ = 0;
    /// Poll requests out now.
    int pendingPolls_ = 0;
    QPointer<ChatKeyboard> keyboard_;
};

} // namespace kit
