#include "messenger/proxy/local/ChatRoomProxy.h"

namespace messenger {

const SqlTableScheme& ChatRoomProxy::table()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(TABLE);
        made.addField("chat_room_id", SqlType::TEXT, "", true);
        made.addField("chat_room_account_id", SqlType::TEXT, "", true);
        for (const char* name : {"chat_room_name", "chat_room_thumb", "chat_room_status", "chat_last_message",
                                 "chat_last_time", "chat_last_time_formatted", "chat_is_group"})
            made.addField(name, SqlType::VARCHAR, "", true);
        made.addField("chat_count_unread", SqlType::INT, "0", true);
        made.addIndex("chat_room_id");
        return made;
    }();
    return scheme;
}

ChatRoomProxy::ChatRoomProxy() : AbstractProxy(table()) {}

bool ChatRoomProxy::selectChatRoomByRoomID(const QString& roomId)
{
    return loadBy("chat_room_id", roomId);
}

bool ChatRoomProxy::save()
{
    return saveBy("chat_room_id");
}

} // namespace messenger
