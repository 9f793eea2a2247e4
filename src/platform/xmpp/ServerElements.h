#pragma once

#include "platform/xmpp/Element.h"

#include <QMap>

#include <functional>

namespace xmpp {

/// The plain child elements that the chat server adds to messages and presences. Each is missing when the stanza
/// has none.
struct ServerElements {
    std::optional<QString> accountId;    ///< from_account_id: the sender's messenger account
    std::optional<QString> groupId;      ///< group_id
    std::optional<QString> groupName;    ///< group_name
    std::optional<QString> invitationId; ///< invitation_id
    std::optional<QString> errorMessage; ///< errmsg: the messenger login has ended, for this reason

    bool operator==(const ServerElements&) const = default;
};

/// Hands child elements to parsers chosen by namespace and name. A child that declares no namespace of its own is
/// plain, and is looked up in the client namespace whatever its parent's.
class ElementParsers {
public:
    using Parser = std::function<void(const Element& element, ServerElements& into)>;

    /// The parsers of the chat server's own elements.
    static const ElementParsers& standard();

    void add(const QString& ns, const QString& name, const Parser& parser);
    /// Runs the parser of each child of `parent` that has one, in document order; a later element of a name wins.
    ServerElements parse(const Element& parent) const;

private:
    QMap<std::pair<QString, QString>, Parser> parsers_;
};

} // namespace xmpp
