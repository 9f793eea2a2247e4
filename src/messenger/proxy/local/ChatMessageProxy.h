#pragma once

#include "messenger/proxy/local/Records.h"

namespace messenger {

/// One sent or received message, in "ChatMessages"; every save adds a row.
class ChatMessageProxy : public AbstractProxy {
public:
    static constexpr auto TABLE = "ChatMessages";
    static const SqlTableScheme& table();

    ChatMessageProxy();

    bool selectChatMessageByRoomID(const QString& roomId);
    /// The messages of a conversation in the order they were stored; nothing on a store error.
    static std::optional<Rows> history(const QString& roomId);

    MESSENGER_TEXT_COLUMN(chat_room_id)
    MESSENGER_TEXT_COLUMN(chat_message_id)
    MESSENGER_TEXT_COLUMN(chat_type)
    MESSENGER_TEXT_COLUMN(chat_message_status)
    MESSENGER_TEXT_COLUMN(chat_message_body)
    MESSENGER_TEXT_COLUMN(account_id)
    MESSENGER_TEXT_COLUMN(account_name)
    MESSENGER_TEXT_COLUMN(timestamp)
};

} // namespace messenger
