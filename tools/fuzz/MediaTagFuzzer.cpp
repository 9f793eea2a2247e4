// Reads arbitrary bytes as an FLV file and as single tag bodies.

#include "platform/av/format/MediaFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Wraps the input without copying it, so the array is valid only as long as the fuzzer's
    // buffer, which is the length of this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto check = [](const QByteArray& payload) {
        // An offset equal to the size passes, since it leaves an empty body.
        if (const auto video = av::parseVideoTag(payload); video && video->dataOffset > payload.size())
            __builtin_trap();
        if (const auto audio = av::parseAudioTag(payload); audio && audio->dataOffset > payload.size())
            __builtin_trap();
    };
    check(bytes);
    for (const av::MediaFile::Tag& tag : av::MediaFile::parse(bytes).tags)
        check(tag.payload);
    return 0;
}
