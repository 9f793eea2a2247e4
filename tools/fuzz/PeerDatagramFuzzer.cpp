// Feeds hostile datagrams to the peer group's reading: as they come off the network, and as a member that knows the
// group's name could seal them, which is what reaches the parser behind the seal.

#include "platform/peer/Datagram.h"
#include "platform/peer/ReplayGuard.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const peer::GroupKey key = peer::deriveKey("remote/fuzz");
    static peer::ReplayGuard guard;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)peer::Datagram::open(key, input);
    if (const std::optional<peer::Datagram> datagram = peer::Datagram::read(input)) {
        const std::optional<peer::Datagram> reopened = peer::Datagram::open(key, datagram->seal(key));
        if (!reopened || reopened->posting != datagram->posting)
            __builtin_trap();
        (void)guard.admit(*reopened, datagram->timestamp);
    }
    return 0;
}
