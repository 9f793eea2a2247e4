/*
 * Looks up attributes and direct children by a linear search in document order, so the first match
 * wins.
 */
#include "platform/xmpp/Element.h"

namespace xmpp {

QString Element::attribute(const QString& key) const
{
    for (const auto& [name, value] : attributes)
        if (name == key)
            return value;
    // A missing attribute and an empty one both read as an empty string; childText() does tell the
    // two cases apart.
    return {};
}

const Element* Element::child(const QString& childName, const QString& childNs) const
{
    for (const Element& element : children)
        if (element.name == childName && element.ns == childNs)
            return &element;
    return nullptr;
}

std::optional<QString> Element::childText(const QString& childName, const QString& childNs) const
{
    const Element* element = child(childName, childNs);
    return element ? std::optional(element->text) : std::nullopt;
}

} // namespace xmpp
