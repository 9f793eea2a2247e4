#pragma once

#include <QObject>
#include <QString>

namespace messenger {

/// A friend request or a group invitation from the chat server.
struct MirunPresenceEvent {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString accountID MEMBER accountID)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString accountServiceName MEMBER accountServiceName)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString invitationId MEMBER invitationId)
    Q_PROPERTY(QString groupID MEMBER groupID)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QString invitationID MEMBER invitationID)

public:
    static constexpr auto onNewInvitation = "onNewInvitation";
    static constexpr auto onGroupInvitation = "onGroupInvitation";

    QString type;
    /// Null when the stanza did not carry it, so that the store refuses the invitation.
    QString accountID;
    QString text;
    QString accountServiceName;
    QString accountName;
    /// Distinct for every invitation this process reports.
    QString invitationId;
    QString groupID;
    QString groupName;
    QString invitationID;
};

/// A change of the recent conversations; nothing sends it.
struct ChatRoomEvent {
    Q_GADGET
public:
    static constexpr auto ROOM_CHANGE = "ROOM_CHANGE";
};

} // namespace messenger
