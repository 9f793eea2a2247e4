#include "messenger/proxy/local/FriendProxy.h"

namespace messenger {

const SqlTableScheme& FriendProxy::table()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(TABLE);
        for (const char* name : {"account_service_name",
                                 "account_id",
                                 "account_status",
                                 "account_name",
                                 "email",
                                 "full_name",
                                 "birth_year",
                                 "gender",
                                 "birthdate",
                                 "phone",
                                 "about_me",
                                 "last_change_pwd",
                                 "registration_date",
                                 "address",
                                 "path",
                                 "thumb",
                                 "small",
                                 "original",
                                 "already_friend",
                                 "last_chat_time",
                                 "last_chat_message"})
            made.addField(name, SqlType::TEXT, "", true);
        made.addField("count_unread", SqlType::INT, "", true);
        made.addIndex("account_id");
        return made;
    }();
    return scheme;
}

FriendProxy::FriendProxy(const QString& accountId) : AbstractProxy(table())
{
    if (!accountId.isEmpty())
        selectFriendFromAccountID(accountId);
}

bool FriendProxy::selectFriendFromAccountID(const QString& accountId)
{
    return loadBy("account_id", accountId);
}

bool FriendProxy::save()
{
    return saveBy("account_id");
}

bool FriendProxy::deleteRow()
{
    return deleteBy("account_id");
}

} // namespace messenger
