#pragma once

#include "platform/xmpp/ServerElements.h"

namespace messenger {

/// The plain elements that the chat server adds to messages and presences, in the client namespace. The chat
/// session reads them into `xmpp::ServerElements` with these parsers.
struct ExtGroupID {
    static constexpr auto ELEMENT_NAME = "group_id";
    static inline const QString NS = xmpp::ClientNamespace;

    /// The parsers of from_account_id, group_id, group_name, invitation_id and errmsg.
    static const xmpp::ElementParsers& parsers() { return xmpp::ElementParsers::standard(); }
};

/// Its twin, for the sender's account id; the same parsers serve both.
struct ExtFromAccountID : ExtGroupID {
    static constexpr auto ELEMENT_NAME = "from_account_id";
};

} // namespace messenger
