// Feeds arbitrary text to the message body reader, which takes what any chat peer sends.
#include "messenger/models/chat/ChatMessageBodyModel.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    messenger::ChatMessageBodyModel body;
    const QString document = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (body.setBody(document)) {
        (void)body.decodedText();
        messenger::ChatMessageBodyModel again;
        again.setBody(body.toXML());
    }
    return 0;
}
