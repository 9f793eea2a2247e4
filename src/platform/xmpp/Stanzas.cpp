/*
 * Turns parsed XML elements into Message and Presence values and splits chat addresses into their
 * parts. Both readers take the plain fields from attributes and child elements, leave the server's
 * own elements to the given parsers, and keep a copy of the whole stanza. Missing or unknown input
 * gives a default value, not a failure.
 */
#include "platform/xmpp/Stanzas.h"

namespace xmpp {
namespace {

const QString stanzaErrors = QStringLiteral("urn:ietf:params:xml:ns:xmpp-stanzas");

// Finds the first defined condition inside <error>, such as "item-not-found". The optional <text>
// shares the namespace, so it is skipped by name. Empty when there is no error or no such
// condition.
QString errorCondition(const Element& stanza)
{
    if (const Element* error = stanza.child("error"))
        for (const Element& condition : error->children)
            if (condition.ns == stanzaErrors && condition.name != "text")
                return condition.name;
    return {};
}

// A missing or unknown type counts as Normal, the default that XMPP gives to messages.
Message::Type messageType(const QString& type)
{
    using enum Message::Type;
    static const QMap<QString, Message::Type> types = {
        {"chat", Chat}, {"groupchat", GroupChat}, {"headline", Headline}, {"error", Error}};
    return types.value(type, Normal);
}

// Available has no type string of its own: plain presence carries no type, so a missing one ends
// up here, as does an unknown one.
Presence::Type presenceType(const QString& type)
{
    using enum Presence::Type;
    static const QMap<QString, Presence::Type> types = {{"unavailable", Unavailable},
                                                        {"subscribe", Subscribe},
                                                        {"subscribed", Subscribed},
                                                        {"probe", Probe},
                                                        {"unsubscribe", Unsubscribe},
                                                        {"unsubscribed", Unsubscribed},
                                                        {"error", Error}};
    return types.value(type, Available);
}

} // namespace

Message readMessage(const Element& stanza, const ElementParsers& parsers)
{
    Message message{
        .type = messageType(stanza.attribute("type")),
        .id = stanza.attribute("id"),
        .from = stanza.attribute("from"),
        .to = stanza.attribute("to"),
        .body = stanza.childText("body"),
        .subject = stanza.childText("subject"),
        .server = parsers.parse(stanza),
        .error = errorCondition(stanza),
        .stanza = stanza,
    };
    // In an invitation passed on by a room, the stanza's sender is the room, and the inviter is
    // named on <invite>. The password stands beside <invite>, not in it, so it is read from <x>.
    if (const Element* user = stanza.child("x", MucUserNamespace))
        if (const Element* invite = user->child("invite", MucUserNamespace))
            message.invitation = Invitation{
                .inviter = invite->attribute("from"),
                .reason = invite->childText("reason", MucUserNamespace).value_or(QString()),
                .password = user->childText("password", MucUserNamespace).value_or(QString()),
                .server = parsers.parse(*user),
            };
    return message;
}

// toInt() yields 0 for a priority that is missing or not a number: "5" gives 5, "high" gives 0.
Presence readPresence(const Element& stanza, const ElementParsers& parsers)
{
    return {
        .type = presenceType(stanza.attribute("type")),
        .id = stanza.attribute("id"),
        .from = stanza.attribute("from"),
        .to = stanza.attribute("to"),
        .status = stanza.childText("status").value_or(QString()),
        .show = stanza.childText("show").value_or(QString()),
        .priority = stanza.childText("priority").value_or(QString()).toInt(),
        .server = parsers.parse(stanza),
        .error = errorCondition(stanza),
        .stanza = stanza,
    };
}

// Cuts at the first slash, as a resource may contain more: "node@domain/a/b" gives "node@domain".
// Without a slash, the whole text comes back.
QString bareJid(const QString& jid)
{
    return jid.section('/', 0, 0);
}

QString jidNode(const QString& jid)
{
    // The resource goes first because it may hold an '@': "domain/a@b" has no node, and the result
    // is empty.
    const QString bare = bareJid(jid);
    const qsizetype at = bare.indexOf('@');
    return at < 0 ? QString() : bare.left(at);
}

// Takes what follows the last '@', or the whole bare address if there is none, so "domain/a@b"
// gives "domain".
QString jidDomain(const QString& jid)
{
    return bareJid(jid).section('@', -1);
}

} // namespace xmpp
