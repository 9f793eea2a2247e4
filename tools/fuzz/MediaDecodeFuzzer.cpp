// Hostile tag bodies through the decoders and the picture conversion. Good seeds are the tags of small FLV files,
// framed as MediaDecoding.h says; what it finds goes to tests/platform/av/found.

#include "MediaDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)fuzzing::decodeFramedTags(data, size);
    return 0;
}
