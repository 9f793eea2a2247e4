#include "messenger/manager/FriendGroupService.h"

#include "messenger/config/APIService.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/utils/HttpUtil.h"
#include "platform/base/Clock.h"

namespace messenger {
namespace {

QString text(const json::Value& object, const char* key)
{
    const json::Value* value = json::member(object, key);
    return value ? json::toText(*value) : QString();
}

bool ok(const json::Value& answer)
{
    return text(answer, "rcode") == "OK";
}

ActionResult result(const json::Value& answer)
{
    return {true, ok(answer), text(answer, "message"), {}};
}

QVariantMap map(const json::Value& object)
{
    return json::toVariant(object).toMap();
}

/// The stored friend of `account`'s id, or a new one, filled from it.
FriendProxy friendFrom(const json::Value& account)
{
    FriendProxy record(text(account, "account_id"));
    record.setupValuesFromModel(account);
    return record;
}

} // namespace

FriendGroupService& FriendGroupService::getInstance()
{
    return base::instance<FriendGroupService>();
}

QString FriendGroupService::ownId() const
{
    const auto user = MirunUserManager::getInstance().getMirunUser();
    return user ? user->account_id() : QString();
}

bool FriendGroupService::request(bool post, const char* path, const QString& id,
                                 const QList<std::pair<QString, QString>>& fields, Handler handler,
                                 std::function<void()> noAnswer)
{
    if (ownId().isEmpty())
        return false;
    const QString url = APIService::api(path, id);
    http::Reply* reply = post ? HttpUtil::postHTTPRequest(url, fields) : HttpUtil::sendHttpRequest(url, fields);
    connect(reply, &http::Reply::finished, this,
            [handler = std::move(handler), noAnswer = std::move(noAnswer)](const QByteArray& body) {
                if (const auto answer = HttpUtil::responseJSON(body))
                    handler(*answer);
                else if (noAnswer)
                    noAnswer();
            });
    return true;
}

void FriendGroupService::fetchFriendList()
{
    const QString me = ownId();
    request(false, APIService::PATH_FRIEND_LIST, me, {{"account_id", me}}, [this](const json::Value& answer) {
        QVariantList saved;
        if (const json::Value* items = json::member(answer, "items"); items && items->is_array())
            for (const json::Value& account : *items) {
                FriendProxy record = friendFrom(account);
                if (const json::Value* picture = json::member(account, "profile_picture"))
                    for (const char* key : {"path", "small", "thumb", "original"})
                        if (const json::Value* value = json::member(*picture, key))
                            record.set(key, json::toText(*value));
                if (record.save())
                    saved << record.values();
            }
        emit friendListFetched(saved);
    });
}

void FriendGroupService::fetchGroupList()
{
    const QString me = ownId();
    request(false, APIService::PATH_USER_GROUP_LIST, me, {{"account_id", me}}, [this](const json::Value& answer) {
        QVariantList saved;
        const json::Value* items = json::member(answer, "items");
        const json::Value* groups = items ? json::member(*items, "custom_group") : nullptr;
        if (groups && groups->is_array())
            for (const json::Value& group : *groups) {
                GroupProxy record(text(group, "group_id"));
                record.setupValuesFromModel(group);
                if (record.save())
                    saved << record.values();
            }
        emit groupListFetched(saved);
    });
}

void FriendGroupService::searchFriend(const QString& text, const QStringList& friendIds)
{
    request(false, APIService::PATH_FRIEND_SEARCH, {}, {{"search_key", text}, {"limit", "0"}},
            [this, friendIds](const json::Value& answer) {
                QVariantList found;
                if (const json::Value* items = json::member(answer, "items"); items && items->is_array())
                    for (const json::Value& account : *items) {
                        QVariantMap entry = map(account);
                        entry["already_friend"] = friendIds.contains(entry.value("account_id").toString());
                        found << entry;
                    }
                emit friendsFound(found);
            });
}

void FriendGroupService::inviteFriend(const QVariantMap& account)
{
    if (account.value("already_friend").toBool())
        return;
    const QString id = account.value("account_id").toString();
    request(true, APIService::PATH_FRIEND_ADD, ownId(), {{"friend_account_id", id}},
            [this, account](const json::Value& answer) {
                ActionResult outcome = result(answer);
                if (outcome.ok) {
                    // Saved over a stored friend of the same id, whose count and times stay.
                    FriendProxy record(account.value("account_id").toString());
                    QVariantMap fields = account;
                    fields["already_friend"] = "true";
                    for (const char* picture : {"path", "thumb", "small", "original"})
                        fields.remove(picture);
                    record.setupValuesFromModel(fields);
                    record.save();
                    outcome.data = account;
                    outcome.data["already_friend"] = true;
                }
                emit friendInvited(outcome);
            });
}

void FriendGroupService::removeFriend(const QString& accountId)
{
    request(
        true, APIService::PATH_FRIEND_REMOVE, ownId(), {{"friend_account_id", accountId}},
        [this, accountId](const json::Value& answer) {
            const ActionResult outcome = result(answer);
            if (outcome.ok) {
                FriendProxy record;
                record.set_account_id(accountId);
                record.deleteRow();
            }
            emit friendRemoved(outcome);
        },
        [this] { emit friendRemoved({}); });
}

void FriendGroupService::replyFriendInvitation(const QString& invitationId, const QString& accountId, bool accept)
{
    request(
        false, APIService::PATH_FRIEND_PROFILE, accountId,
        {{"viewer_account_id", ownId()}, {"reply_status", accept ? "accept" : "reject"}},
        [this, invitationId, accept](const json::Value& answer) {
            ActionResult outcome = result(answer);
            if (outcome.ok) {
                if (accept) {
                    FriendProxy record = friendFrom(answer);
                    record.save();
                    outcome.data = record.values();
                }
                InvitationProxy invitation;
                invitation.set_invitation_id(invitationId);
                invitation.deleteRow();
            }
            emit friendInvitationReplied(outcome);
        },
        [this] { emit friendInvitationReplied({}); });
}

void FriendGroupService::replyGroupInvitation(const QString& invitationId, const QString& groupId, bool accept)
{
    request(
        true, APIService::PATH_GROUP_INVITE_REPLY, ownId(),
        {{"group_id", groupId}, {"reply_status", accept ? "accept" : "reject"}},
        [this, invitationId, accept](const json::Value& answer) {
            ActionResult outcome = result(answer);
            if (outcome.ok) {
                InvitationProxy invitation;
                invitation.set_invitation_id(invitationId);
                invitation.deleteRow();
                // A refused group is not the user's, whatever the answer describes.
                const json::Value* detail = json::member(answer, "group_detail");
                if (accept && detail && detail->is_object()) {
                    GroupProxy record(text(*detail, "group_id"));
                    record.setupValuesFromModel(*detail);
                    record.save();
                    outcome.data = record.values();
                }
            }
            emit groupInvitationReplied(outcome);
        },
        [this] { emit groupInvitationReplied({}); });
}

void FriendGroupService::createGroup(const QString& title, const QString& description)
{
    request(true, APIService::PATH_GROUP_CREATE, ownId(), {{"group_title", title}, {"group_desc", description}},
            [this](const json::Value& answer) {
                ActionResult outcome = result(answer);
                if (outcome.ok) {
                    if (const json::Value* group = json::member(answer, "group"); group && group->is_object()) {
                        GroupProxy record;
                        record.setupValuesFromModel(*group);
                        if (!record.group_id().isEmpty() && record.save())
                            outcome.data = map(*group);
                    }
                }
                emit groupCreated(outcome);
            });
}

void FriendGroupService::updateGroup(const QString& groupId, const QString& title, const QString& description)
{
    request(true, APIService::PATH_GROUP_UPDATE, ownId(),
            {{"group_id", groupId}, {"group_title", title}, {"group_desc", description}},
            [this, groupId, title, description](const json::Value& answer) {
                const ActionResult outcome = result(answer);
                if (outcome.ok && !groupId.isEmpty()) {
                    // The stored group takes the new texts and keeps its counts.
                    GroupProxy record(groupId);
                    record.set_group_id(groupId);
                    record.set_group_title(title);
                    record.set_group_desc(description);
                    record.save();
                }
                emit groupUpdated(outcome);
            });
}

void FriendGroupService::inviteMembers(const QString& groupId, const QStringList& accountIds)
{
    if (groupId.isEmpty() || accountIds.isEmpty())
        return;
    QList<std::pair<QString, QString>> fields = {{"group_id", groupId}};
    for (const QString& id : accountIds)
        fields.push_back({"invite_accounts[]", id});
    request(
        true, APIService::PATH_GROUP_INVITE_MEMBER, ownId(), fields,
        [this](const json::Value& answer) { emit membersInvited(result(answer)); },
        [this] { emit membersInvited({}); });
}

bool FriendGroupService::storeFriendInvitation(const MirunPresenceEvent& event)
{
    InvitationProxy invitation;
    invitation.set_invitation_id(event.invitationId);
    invitation.set_account_name(event.accountName);
    invitation.set_account_id(event.accountID);
    invitation.set_account_service_name(event.accountServiceName);
    invitation.set_invitation_type(InvitationProxy::FRIEND);
    return invitation.save();
}

bool FriendGroupService::storeGroupInvitation(const MirunPresenceEvent& event)
{
    // The time in milliseconds, moved on past the last one given so that no two invitations share it.
    lastInvitationId_ = std::max(lastInvitationId_ + 1, base::Clock::current().now().toMSecsSinceEpoch());
    InvitationProxy invitation;
    invitation.set_invitation_id(QString::number(lastInvitationId_));
    invitation.set_account_name(event.accountName);
    invitation.set_account_id(event.accountID);
    invitation.set_account_service_name(event.accountServiceName);
    invitation.set_group_id(event.groupID);
    invitation.set_group_name(event.groupName);
    invitation.set_invitation_type(InvitationProxy::GROUP);
    return invitation.save();
}

} // namespace messenger
