/*
 * Fills a ServerElements from the children of a stanza through a table of parsers keyed by
 * namespace and name. The standard table is built once, at first use, and then shared.
 */
#include "platform/xmpp/ServerElements.h"

namespace xmpp {

const ElementParsers& ElementParsers::standard()
{
    static const ElementParsers parsers = [] {
        ElementParsers made;
        const auto text = [&made](const char* name, std::optional<QString> ServerElements::*field) {
            made.add(ClientNamespace, name,
                     [field](const Element& element, ServerElements& into) { into.*field = element.text; });
        };
        text("from_account_id", &ServerElements::accountId);
        text("group_id", &ServerElements::groupId);
        text("group_name", &ServerElements::groupName);
        text("invitation_id", &ServerElements::invitationId);
        text("errmsg", &ServerElements::errorMessage);
        return made;
    }();
    return parsers;
}

void ElementParsers::add(const QString& ns, const QString& name, const Parser& parser)
{
    // A second parser for the same key replaces the first.
    parsers_.insert({ns, name}, parser);
}

ServerElements ElementParsers::parse(const Element& parent) const
{
    ServerElements parsed;
    for (const Element& child : parent.children) {
        // toElement() gives a child without a namespace its parent's, so equal namespaces mean a
        // plain child: group_id inside an element of MucUserNamespace is still looked up under
        // ClientNamespace.
        const QString& ns = child.ns == parent.ns ? ClientNamespace : child.ns;
        const auto parser = parsers_.constFind({ns, child.name});
        if (parser != parsers_.cend())
            (*parser)(child, parsed);
    }
    return parsed;
}

} // namespace xmpp
