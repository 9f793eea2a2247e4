/*
 * Switches the chat panel between its input row and a warning, and repeats the check on
 * completion, before polling and on chatEnable, which first moves to the stored channel.
 */
#include "component/Chat.h"

namespace component {

Chat::Chat(QQuickItem* parent) : PublicChatView(parent) {}

void Chat::completed()
{
    PublicChatView::completed();
    validateChat();
}

bool Chat::validateChat()
{
    const QString reason = failedCheck();
    warning_container()->show(!reason.isEmpty());
    // The reason is a translation id, so an empty one must not reach qtTrId.
    label_alert()->text(reason.isEmpty() ? QString() : qtTrId(reason.toUtf8().constData()));
    textFrame()->show(reason.isEmpty());
    return reason.isEmpty();
}

void Chat::chatEnable()
{
    const auto channel = storedChannel();
    if (!channel || channel->channel_id().isEmpty())
        return;
    follow(*channel);
    if (!validateChat())
        return;
    pollNow();
}

} // namespace component
