#pragma once

#include "messenger/events/MirunPresenceEvent.h"
#include "platform/base/Instance.h"
#include "platform/json/Json.h"

#include <QObject>
#include <QVariantMap>

namespace messenger {

/// How a request of the friend, invitation and group actions ended. An answer that is not valid JSON counts as
/// no answer (`answered` false); a transport failure reports nothing at all.
struct ActionResult {
    Q_GADGET
    Q_PROPERTY(bool answered MEMBER answered)
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantMap data MEMBER data)

public:
    bool answered = false;
    /// The answer's rcode was "OK".
    bool ok = false;
    QString message;
    /// What the action yields: a created group, an account.
    QVariantMap data;
};

/// The messenger server's side of the friend, invitation and group actions: each sends one request in the
/// messenger's convention, keeps the local store up to date and reports its outcome; the panel shows it.
/// Every request names the stored account as "me"; without one, nothing is sent.
class FriendGroupService : public QObject {
    Q_OBJECT
public:
    static FriendGroupService& getInstance();

    /// The friends of the answer, saved over the stored ones so that their counts and times survive.
    void fetchFriendList();
    void fetchGroupList();
    /// Accounts matching `text` ("" for all), each marked `already_friend` when its id is in `friendIds`.
    void searchFriend(const QString& text, const QStringList& friendIds);
    /// A friend request to a search result; nothing for one that is already a friend.
    void inviteFriend(const QVariantMap& account);
    void removeFriend(const QString& accountId);
    /// Answers the friend request stored as `invitationId`, from `accountId`.
    void replyFriendInvitation(const QString& invitationId, const QString& accountId, bool accept);
    void replyGroupInvitation(const QString& invitationId, const QString& groupId, bool accept);
    void createGroup(const QString& title, const QString& description);
    void updateGroup(const QString& groupId, const QString& title, const QString& description);
    void inviteMembers(const QString& groupId, const QStringList& accountIds);

    /// Stores a friend request or a group invitation as it arrived; false when the store refuses it (a value
    /// missing). Two group invitations never share an id, even within one millisecond.
    bool storeFriendInvitation(const MirunPresenceEvent& event);
    bool storeGroupInvitation(const MirunPresenceEvent& event);

signals:
    void friendListFetched(const QVariantList& friends);
    void groupListFetched(const QVariantList& groups);
    void friendsFound(const QVariantList& accounts);
    void friendInvited(const messenger::ActionResult& result);
    void friendRemoved(const messenger::ActionResult& result);
    void friendInvitationReplied(const messenger::ActionResult& result);
    void groupInvitationReplied(const messenger::ActionResult& result);
    void groupCreated(const messenger::ActionResult& result);
    void groupUpdated(const messenger::ActionResult& result);
    void membersInvited(const messenger::ActionResult& result);

private:
    friend FriendGroupService& base::instance<FriendGroupService>();
    FriendGroupService() = default;

    using Handler = std::function<void(const json::Value& answer)>;
    /// Sends to `path` followed by the own id; false without a stored account.
    bool request(bool post, const char* path, const QString& id, const QList<std::pair<QString, QString>>& fields,
                 Handler handler, std::function<void()> noAnswer = {});
    QString ownId() const;

    qint64 lastInvitationId_ = 0;
};

} // namespace messenger
