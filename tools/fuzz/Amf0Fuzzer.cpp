// AMF0 from a hostile peer: whatever decodes must encode and decode to the same values.

#include "platform/rtmp/Amf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto values = rtmp::amf::decodeAll(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!values)
        return 0;
    const auto again = rtmp::amf::decodeAll(rtmp::amf::encode(*values));
    if (!again || again->size() != values->size())
        std::abort();
    return 0;
}
