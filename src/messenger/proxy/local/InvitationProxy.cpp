#include "messenger/proxy/local/InvitationProxy.h"

namespace messenger {

const SqlTableScheme& InvitationProxy::table()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(TABLE);
        for (const char* name : {"invitation_id", "account_service_name", "account_id", "account_status",
                                 "account_name", "invitation_status", "group_id", "group_name", "invitation_type"})
            made.addField(name, SqlType::TEXT, "", true);
        made.addIndex("invitation_id");
        return made;
    }();
    return scheme;
}

InvitationProxy::InvitationProxy(int) : AbstractProxy(table()) {}

bool InvitationProxy::selectFriendFromAccountID(const QString& id)
{
    return loadBy("invitation_id", id);
}

bool InvitationProxy::save()
{
    return saveBy("invitation_id");
}

bool InvitationProxy::deleteRow()
{
    return deleteBy("invitation_id");
}

} // namespace messenger
