/*
 * Runs the public chat as a chain of single polls: a timer tick or pollNow enters pollStep, which
 * stops the timer and asks for the server's time while no date is known, otherwise for chat lines
 * with that date. Handling a usable answer starts the timer again. generation_ tells current
 * answers from outdated ones, and pendingPolls_ counts the polls still out. Typed text goes from
 * the field or the chat keyboard through sendMsg, which checks login and channel before posting.
 * The keyboard comes from a replaceable maker, and closing it with commit copies its text back and
 * restores what openKeyboard hid.
 */
#include "component/kit/PublicChatView.h"

#include "component/kit/ChatKeyboard.h"
#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboard.h"
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "model/Chat.h"
#include "platform/base/Log.h"
#include "services/AppsServices.h"
#include "services/Config.h"

#include <QColor>

namespace kit {
namespace {

struct LineLook {
    const char* color;
    bool bold;
};

LineLook look(PublicChatView::Style style)
{
    switch (style) {
    case PublicChatView::Style::Heading:
        return {"#F0F7A2", true};
    case PublicChatView::Style::Warning:
        return {"#ff021a", false};
    case PublicChatView::Style::Message:
        break;
    }
    return {"#ffffff", false};
}

QString text(const json::Value* value)
{
    return value ? json::toText(*value) : QString();
}

/// The kit's chat keyboard, as the chat views use it.
class VirtualChatKeyboard : public ChatKeyboard {
public:
    explicit VirtualChatKeyboard(QObject* owner) : ChatKeyboard(owner), keyboard_(new component::VirtualKeyboard(this))
    {
        connect(keyboard_, &component::VirtualKeyboard::onKeyClicked, this,
                [this](const component::VirtualKeyboardEvent& event) {
                    // Only the send key is passed on; the other keys edit the keyboard's own text
                    // line, which text() reads.
                    if (event.keyLabel == component::VirtualKeyboardEvent::KEY_SEND)
                        emit sendClicked();
                });
        connect(keyboard_, &ui::Popup::closed, this, [this](bool commit, const QVariant& data) {
            emit closed(commit, data.toMap().value("text").toString());
        });
    }

    void open(QQuickItem* owner, const QString& message) override
    {
        keyboard_->setSize(owner->size());
        keyboard_->message(message);
        keyboard_->open(owner);
    }
    QString text() const override { return keyboard_->textInput()->text(); }

private:
    component::VirtualKeyboard* keyboard_;
};

ChatKeyboard* kitKeyboard(QObject* owner)
{
    return new VirtualChatKeyboard(owner);
}

// The function-local static is built at first use, so a maker can be set at any point of start-up.
ChatKeyboardMaker& keyboardMaker()
{
    static ChatKeyboardMaker maker;
    return maker;
}

} // namespace

void setChatKeyboardMaker(ChatKeyboardMaker maker)
{
    keyboardMaker() = std::move(maker);
}

ChatKeyboard* makeChatKeyboard(QObject* owner)
{
    // With no maker set, the kit's own keyboard is made.
    return keyboardMaker() ? keyboardMaker()(owner) : kitKeyboard(owner);
}

PublicChatView::PublicChatView(QQuickItem* parent) : Screen(parent)
{
    chatGroup()->setModel(&lines_);
    connect(&lines_, &base::ListModel::changed, this, &PublicChatView::lineCountChanged);
    const auto label = [this] {
        btnSend()->label(qtTrId("chat_send"));
        textInput_txt()->prompt(qtTrId("chat_prompt"));
    };
    label();
    connect(&manager::LanguageManager::instance(), &manager::LanguageManager::localeChanged, this, label);
    connect(&timer_, &base::Timer::ticked, this, &PublicChatView::onTick);
    connect(btnSend(), &ui::Button::clicked, this, &PublicChatView::sendMsg);
    connect(textInput_txt(), &ui::TextField::activated, this, [this] {
        if (isVirtualKeyboard_)
            openKeyboard();
    });
}

PublicChatView::~PublicChatView()
{
    // The handlers use members of this view, and their connections would last until the QObject
    // base is destroyed. Cutting them here keeps a late signal from running on a half-destroyed
    // view.
    if (keyboard_)
        keyboard_->disconnect(this);
}

void PublicChatView::completed()
{
    if (pollsFromCreation())
        timer_.start();
}

std::shared_ptr<model::Channel> PublicChatView::storedChannel()
{
    return core::UserActivity::getInstance().getLastViewed();
}

QString PublicChatView::failedCheck()
{
    // The result is a translation id that sendMsg shows. An empty result also guarantees a
    // customer and a stored channel, which sendMsg dereferences without testing again.
    const auto customer = core::UserActivity::getInstance().getCustomer();
    if (!customer || customer->customer_id().isEmpty())
        return "pleaselogin";
    const auto channel = storedChannel();
    if (!channel || channel->channel_id().isEmpty())
        return "pleaseselectchannel";
    if (channel->channel_type_id() != CHANNEL_LIVE)
        return "chatnotavailabelforvod";
    return {};
}

void PublicChatView::addLine(Style style, const QString& text)
{
    const auto& apps = services::AppsServices::getInstance().apps();
    const LineLook shown = look(style);
    // Colour, weight and size are fixed when the line is added, so a later font size change leaves
    // earlier lines as they were. Without an application record the size is 18.
    lines_.append(QVariantMap{{"text", style == Style::Heading ? text + " :" : text},
                              {"color", QColor(QString::fromLatin1(shown.color))},
                              {"bold", shown.bold},
                              {"size", apps ? apps->font_size() : 18}});
}

void PublicChatView::clearChat()
{
    lines_.clear();
    textInput_txt()->text("");
    timer_.stop();
    // A poll may still be out; the new generation keeps its answer from adding lines or restarting
    // the timer.
    ++generation_;
}

void PublicChatView::follow(const model::Channel& channel)
{
    // Following the same channel again keeps the date, so polling goes on from the last line. For
    // another channel the empty date sends the next poll through serverTimeStep.
    if (channel.channel_id() != channel_id_) {
        lines_.clear();
        last_chat_date_ = "";
    }
    channel_id_ = channel.channel_id();
}

void PublicChatView::pollNow()
{
    timer_.stop();
    ++generation_;
    pollStep();
}

void PublicChatView::startTimer()
{
    if (!timer_.running())
        timer_.start();
}

void PublicChatView::pollStep()
{
    if (!mayPoll())
        return;
    // The timer rests while a request is out, so polls from the timer do not overlap: an answer
    // after 500 ms puts the next tick about 2500 ms after the request.
    timer_.stop();
    MainView* view = mainControllerView(this);
    // With the chat toggle off or hidden nothing is requested, but the timer keeps running so that
    // the chat resumes by itself within one interval.
    if (!view || !view->btnChat().selected() || !view->btnChat().visible()) {
        startTimer();
        return;
    }
    if (last_chat_date_.isEmpty())
        serverTimeStep();
    else
        requestLines();
}

void PublicChatView::serverTimeStep()
{
    // The cache holds the time first fetched for a channel and is not moved on by later lines. If
    // T1 was cached and the last line was dated T5, coming back to the channel polls from T1
    // again, which refills the list that follow() emptied.
    for (const CacheEntry& entry : chatChache_) {
        if (entry.channel_id == channel_id_) {
            last_chat_date_ = entry.last_chat_date;
            // This ends in requestLines, because cached dates are not empty: serverTimeStep stores
            // a time only after testing it.
            pollStep();
            return;
        }
    }
    const int generation = generation_;
    ++pendingPolls_;
    send(
        GET_TIME, {},
        [this, generation](const json::Value& answer) {
            // The count drops before the generation test, since an outdated poll is finished too.
            --pendingPolls_;
            if (generation != generation_)
                return; // the view has left the channel it asked for
            // An answer without a time would send the view asking again at once, without end.
            const QString serverTime = text(json::member(answer, "serverTime"));
            if (serverTime.isEmpty()) {
                failureStep();
                return;
            }
            last_chat_date_ = serverTime;
            chatChache_.push_back({channel_id_, last_chat_date_});
            pollStep();
        },
        true);
}

void PublicChatView::requestLines()
{
    const QString session = storedChannel() ? storedChannel()->channel_id() : QString();
    const int generation = generation_;
    ++pendingPolls_;
    send(
        LIST_CHAT, {{"session_id", session}, {"chat_date", last_chat_date_}},
        [this, generation, session](const json::Value& answer) {
            --pendingPolls_;
            if (generation != generation_)
                return;
            const auto stored = storedChannel();
            // The stored channel can change without a new generation, so the answer is also
            // matched against the channel id it was asked with.
            if (!stored || stored->channel_id() != session) {
                // Lines of a channel that the view has left; the next poll asks for the one it follows.
                if (pendingPolls_ == 0)
                    startTimer();
                return;
            }
            // A FAILED answer adds nothing and keeps the date, so the next tick repeats the same
            // request.
            if (text(json::member(answer, "rcode")) != "FAILED") {
                const json::Value* list = json::member(answer, "list");
                if (!list || !list->is_array()) {
                    qCDebug(debugLog) << "dropped a chat list without lines";
                    return;
                }
                for (const json::Value& element : *list) {
                    const model::Chat line(&element);
                    addLine(Style::Message, line.display_name() + ": " + line.message());
                    // The date ends up as that of the last element, and the next request carries
                    // it. An empty list leaves it unchanged.
                    last_chat_date_ = line.chat_date();
                }
            }
            startTimer();
        },
        true);
}

void PublicChatView::failureStep()
{
    emit HTTPError();
    startTimer();
}

// Each poll must lower pendingPolls_ exactly once: in `answered` when the body decodes, otherwise
// in the malformed or failed branch here. With this view as context, replies arriving after its
// destruction call nothing.
void PublicChatView::send(const char* path, util::Params params, std::function<void(const json::Value&)> answered,
                          bool poll)
{
    const int generation = generation_;
    http::Reply* reply = util::HttpUtil::sendHttpRequest(services::Config::CHAT_PATH + path, params);
    connect(reply, &http::Reply::finished, this, [this, answered = std::move(answered), poll](const QByteArray& body) {
        if (const auto decoded = util::HttpUtil::responseJSON(body)) {
            answered(*decoded);
            return;
        }
        if (poll)
            --pendingPolls_;
        qCDebug(debugLog) << "dropped a malformed chat answer";
    });
    connect(reply, &http::Reply::failed, this, [this, poll, generation](const QString& error, int status) {
        qCDebug(debugLog).noquote() << "chat request failed:" << error << status;
        if (poll) {
            --pendingPolls_;
            // An outdated failure is still reported, but must not start the timer, which by now
            // belongs to a newer poll or was stopped by clearChat.
            if (generation != generation_) {
                emit HTTPError();
                return;
            }
        }
        failureStep();
    });
}

void PublicChatView::sendMsg()
{
    const QString message = textInput_txt()->text();
    if (message.isEmpty())
        return;
    if (const QString reason = failedCheck(); !reason.isEmpty()) {
        addLine(Style::Warning, qtTrId(reason.toUtf8().constData()));
        return;
    }
    // The field is emptied only after the checks pass. The view adds no line for the message
    // itself; lines of others and its own come in through polls.
    textInput_txt()->text("");
    const QString session = storedChannel()->channel_id();
    const QString customer = core::UserActivity::getInstance().getCustomer()->customer_id();
    send(
        ADD_CHAT, {{"session_id", session}, {"account_id", customer}, {"customer_id", customer}, {"message", message}},
        [](const json::Value&) {}, false);
}

void PublicChatView::openKeyboard()
{
    MainView* view = mainControllerView(this);
    ChatKeyboard* keyboard = makeChatKeyboard(this);
    // Leaving before anything is hidden keeps the input row and control bar usable when the maker
    // returns null.
    if (!keyboard)
        return;
    keyboard_ = keyboard;
    if (hidesInputRowForKeyboard())
        textFrame()->show(false);
    if (view)
        view->playerControl().show(false);
    // The keyboard's text goes through the field, so sending from it meets the same checks as the
    // send button.
    connect(keyboard, &ChatKeyboard::sendClicked, this, [this, keyboard] {
        textInput_txt()->text(keyboard->text());
        sendMsg();
    });
    connect(keyboard, &ChatKeyboard::closed, this, [this, keyboard](bool commit, const QString& typed) {
        if (!commit)
            return;
        textInput_txt()->text(typed);
        // Deletion waits for the event loop because this runs inside the keyboard's own signal;
        // disconnecting first keeps further signals from reaching the view meanwhile.
        keyboard->disconnect(this);
        keyboard->deleteLater();
        textFrame()->show(true);
        // The main view is looked up afresh, as the view may have left it since the keyboard
        // opened.
        if (MainView* found = mainControllerView(this))
            found->playerControl().show(true);
    });
    // Outside a main view the keyboard opens over this view, at its size.
    keyboard->open(view ? view->item() : this, textInput_txt()->text());
}

} // namespace kit
