#include "messenger/proxy/local/GroupProxy.h"

namespace messenger {

const SqlTableScheme& GroupProxy::table()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(TABLE);
        for (const char* name : {"account_service_name", "group_id", "group_title", "group_desc", "group_type"})
            made.addField(name, SqlType::TEXT, "", true);
        made.addField("members_count", SqlType::INT, "", true);
        for (const char* name : {"created_date", "created_id", "created_by", "profile_picture", "category",
                                 "profile_path", "last_chat_time", "last_chat_message"})
            made.addField(name, SqlType::TEXT, "", true);
        made.addField("count_unread", SqlType::INT, "", true);
        made.addIndex("group_id");
        return made;
    }();
    return scheme;
}

GroupProxy::GroupProxy(const QString& groupId) : AbstractProxy(table())
{
    if (!groupId.isEmpty())
        selectByGroupID(groupId);
}

bool GroupProxy::selectByGroupID(const QString& groupId)
{
    return loadBy("group_id", groupId);
}

bool GroupProxy::save()
{
    return saveBy("group_id");
}

} // namespace messenger
