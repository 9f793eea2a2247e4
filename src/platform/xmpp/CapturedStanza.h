#pragma once

#include "platform/xmpp/Element.h"

#include <gloox/stanzaextension.h>
#include <gloox/tag.h>

namespace xmpp {

/// Nesting beyond this is dropped: a hostile stanza must not exhaust the stack.
constexpr int maximumElementDepth = 32;

/// Copies a parsed element, resolving the namespace of children that declare none.
Element toElement(const gloox::Tag& tag, const QString& parentNs = ClientNamespace, int depth = 0);

/// The stanzas in a piece of a client stream (its opening tag included), read as the session reads them.
QList<Element> readStanzas(const std::string& streamData);

/// Keeps each received message and presence whole, so that every child element reaches our parsers.
class CapturedStanza final : public gloox::StanzaExtension {
public:
    static constexpr int Kind = gloox::ExtUser + 71;

    explicit CapturedStanza(const gloox::Tag* tag = nullptr);

    const Element& element() const { return element_; }

    const std::string& filterString() const override;
    gloox::StanzaExtension* newInstance(const gloox::Tag* tag) const override { return new CapturedStanza(tag); }
    /// Adds nothing to what is sent.
    gloox::Tag* tag() const override { return nullptr; }
    gloox::StanzaExtension* clone() const override { return new CapturedStanza(*this); }

private:
    Element element_;
};

} // namespace xmpp
