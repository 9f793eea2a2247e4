/*
 * Turns gloox tags into Element trees that own their data, both for live stanzas, through an
 * extension, and for recorded stream text, through gloox's parser.
 */
#include "platform/xmpp/CapturedStanza.h"

#include <gloox/parser.h>
#include <gloox/taghandler.h>

namespace xmpp {
namespace {

QString text(const std::string& value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

Element toElement(const gloox::Tag& tag, const QString& parentNs, int depth)
{
    const std::string ns = tag.xmlns();
    Element element{.name = text(tag.name()), .ns = ns.empty() ? parentNs : text(ns), .text = text(tag.cdata())};
    for (const gloox::Tag::Attribute* attribute : tag.attributes())
        if (attribute->name() != "xmlns")
            element.attributes.append({text(attribute->name()), text(attribute->value())});
    // The root has depth 0, so elements down to depth 32 are kept and the children of those are
    // dropped.
    if (depth < maximumElementDepth)
        for (const gloox::Tag* child : tag.children())
            element.children.append(toElement(*child, element.ns, depth + 1));
    return element;
}

QList<Element> readStanzas(const std::string& streamData)
{
    struct Collector final : gloox::TagHandler {
        void handleTag(gloox::Tag* tag) override
        {
            // The stream's opening tag is reported like a stanza, and is left out here.
            if (tag->name() != "stream")
                stanzas.append(toElement(*tag));
        }
        QList<Element> stanzas;
    } collector;
    gloox::Parser parser(&collector);
    // feed() takes a string that it may change, so it gets a copy.
    std::string data = streamData;
    parser.feed(data);
    return collector.stanzas;
}

CapturedStanza::CapturedStanza(const gloox::Tag* tag) : StanzaExtension(Kind)
{
    if (tag)
        element_ = toElement(*tag);
}

const std::string& CapturedStanza::filterString() const
{
    // gloox builds the extension for the stanzas that match this path: whole messages and
    // presences.
    static const std::string filter = "/message|/presence";
    return filter;
}

} // namespace xmpp
