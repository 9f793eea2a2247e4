// Feeds hostile stream data through the parsing of received stanzas.

#include "platform/xmpp/CapturedStanza.h"
#include "platform/xmpp/Stanzas.h"
#include "platform/xmpp/StreamLimits.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string stream = "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";
    stream.append(reinterpret_cast<const char*>(data), size);
    if (!xmpp::StreamLimits().accept(stream))
        return 0; // the session ends such a stream before parsing it
    for (const xmpp::Element& stanza : xmpp::readStanzas(stream)) {
        if (stanza.name == "message")
            (void)xmpp::readMessage(stanza);
        else
            (void)xmpp::readPresence(stanza);
        (void)xmpp::jidNode(stanza.attribute("from"));
    }
    return 0;
}
