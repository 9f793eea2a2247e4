#include "messenger/components/Chat.h"

#include "component/kit/MainView.h"

namespace messenger {

Chat::Chat(QQuickItem* parent) : PublicChatView(parent)
{
    // The field takes typing in place; no keyboard of ours opens over it.
    isVirtualKeyboard(false);
    warning_container()->show(false);
}

bool Chat::pollsFromCreation() const
{
    return !kit::MainView::CHAT_PUBLIC_ONLY;
}

void Chat::chatEnable()
{
    const auto channel = storedChannel();
    if (!channel || channel->channel_id().isEmpty() || channel->channel_type_id() != CHANNEL_LIVE)
        return;
    follow(*channel);
    pollNow();
}

} // namespace messenger
