#include "messenger/proxy/local/Tables.h"

#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/ChatRoomProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"

namespace messenger::Tables {
namespace {

constexpr auto OWNER_TABLE = "StoreOwner";

SqlDataManager& store()
{
    return SqlDataManager::instance();
}

const SqlTableScheme& ownerTable()
{
    static const SqlTableScheme scheme = [] {
        SqlTableScheme made(OWNER_TABLE);
        made.addField("account_id", SqlType::TEXT, "", true);
        return made;
    }();
    return scheme;
}

/// Every table, in the order the set-up takes them.
bool resetAll(bool drop)
{
    bool done = FriendProxy().resetScheme(drop);
    done = GroupProxy().resetScheme(drop) && done;
    done = ChatRoomProxy().resetScheme(drop) && done;
    done = ChatMessageProxy().resetScheme(drop) && done;
    return InvitationProxy().resetScheme(drop) && done;
}

} // namespace

bool setupProxies()
{
    if (!store().connectDataBase(DATABASE))
        return false;
    const bool outOfDate = store().getInstalledVersion() < SqlDataManager::version;
    const bool done = resetAll(outOfDate);
    store().updateInstalledVersion(SqlDataManager::version);
    return done;
}

QString owner()
{
    if (!store().createTable(ownerTable()))
        return {};
    const auto rows = store().select(OWNER_TABLE, {}, {}, 1);
    return rows && !rows->isEmpty() ? rows->first().value("account_id").toString() : QString();
}

bool openFor(const QString& accountId)
{
    if (accountId.isEmpty() || !setupProxies())
        return false;
    if (owner() == accountId)
        return true;
    if (!resetAll(true))
        return false;
    return store().doRawQuery(QString("DELETE FROM ") + OWNER_TABLE) &&
           store().insert(OWNER_TABLE, {"account_id"}, {accountId}).has_value();
}

void clearDatabase()
{
    for (const char* table : {ChatMessageProxy::TABLE, FriendProxy::TABLE, GroupProxy::TABLE, ChatRoomProxy::TABLE})
        store().dropTable(table);
}

} // namespace messenger::Tables
