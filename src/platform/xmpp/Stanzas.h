#pragma once

#include "platform/xmpp/Element.h"
#include "platform/xmpp/ServerElements.h"

namespace xmpp {

/// An invitation to a multi-user chat, as the room (or the group) passes it on.
struct Invitation {
    /// Who invited, as the room names them.
    QString inviter;
    QString reason;
    QString password;
    /// What the server added inside the invitation.
    ServerElements server;
};

struct Message {
    enum class Type { Normal, Chat, GroupChat, Headline, Error };

    Type type = Type::Normal;
    QString id;
    QString from;
    QString to;
    std::optional<QString> body;
    std::optional<QString> subject;
    ServerElements server;
    std::optional<Invitation> invitation;
    /// The condition of an error message, such as "service-unavailable".
    QString error;
    /// The whole stanza, for what the fields above leave out.
    Element stanza;
};

struct Presence {
    enum class Type { Available, Unavailable, Subscribe, Subscribed, Unsubscribe, Unsubscribed, Probe, Error };

    Type type = Type::Available;
    QString id;
    QString from;
    QString to;
    QString status;
    QString show;
    int priority = 0;
    ServerElements server;
    QString error;
    Element stanza;
};

/// A roster entry.
struct Contact {
    QString jid;
    QString name;
    /// Whether each side sees the other's presence, and whether a request of ours waits for an answer.
    bool theySeeUs = false;
    bool weSeeThem = false;
    bool askPending = false;
    QStringList groups;

    bool operator==(const Contact&) const = default;
};

/// Reads a received stanza. Parsers pick the server's elements out of its children.
Message readMessage(const Element& stanza, const ElementParsers& parsers = ElementParsers::standard());
Presence readPresence(const Element& stanza, const ElementParsers& parsers = ElementParsers::standard());

/// Parts of an address "node@domain/resource".
QString bareJid(const QString& jid);
QString jidNode(const QString& jid);
QString jidDomain(const QString& jid);

} // namespace xmpp
