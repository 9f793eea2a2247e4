#include "messenger/proxy/local/ChatMessageProxy.h"

namespace messenger {

const SqlTableScheme& ChatMessageProxy::table()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(TABLE);
        made.addField("chat_room_id", SqlType::TEXT, "", true);
        made.addField("chat_message_id", SqlType::TEXT, "", true);
        made.addField("chat_type", SqlType::VARCHAR, "", true);
        made.addField("chat_message_status", SqlType::VARCHAR, "", true);
        // The record has no field for it, so it stays NULL.
        made.addField("chat_attachment_body", SqlType::VARCHAR, "", true).setInRecord(false);
        made.addField("chat_message_body", SqlType::TEXT, "", true);
        for (const char* name : {"account_id", "account_name", "timestamp"})
            made.addField(name, SqlType::VARCHAR, "", true);
        // Opening a conversation reads its rows by room, in the order stored.
        made.addIndex("chat_room_id");
        return made;
    }();
    return scheme;
}

ChatMessageProxy::ChatMessageProxy() : AbstractProxy(table()) {}

bool ChatMessageProxy::selectChatMessageByRoomID(const QString& roomId)
{
    return loadBy("chat_room_id", roomId);
}

std::optional<Rows> ChatMessageProxy::history(const QString& roomId)
{
    ChatMessageProxy made; // the table exists from here on
    return SqlDataManager::instance().select(TABLE, {{"chat_room_id", "=", roomId}});
}

} // namespace messenger
