#pragma once

#include "messenger/proxy/local/Records.h"

namespace messenger {

/// A recent conversation, in "ChatRooms".
class ChatRoomProxy : public AbstractProxy {
public:
    static constexpr auto TABLE = "ChatRooms";
    static const SqlTableScheme& table();

    ChatRoomProxy();

    bool selectChatRoomByRoomID(const QString& roomId);
    bool save() override;

    MESSENGER_TEXT_COLUMN(chat_room_id)
    MESSENGER_TEXT_COLUMN(chat_room_account_id)
    MESSENGER_TEXT_COLUMN(chat_room_name)
    MESSENGER_TEXT_COLUMN(chat_room_thumb)
    MESSENGER_TEXT_COLUMN(chat_is_group)
    MESSENGER_INT_COLUMN(chat_count_unread)
};

} // namespace messenger
