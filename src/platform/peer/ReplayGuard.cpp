/*
 * Admits a datagram when its timestamp lies within the window around our time and its sequence
 * exceeds the last one admitted from that sender. A refusal changes nothing, so a stale datagram
 * cannot raise the stored sequence.
 */
#include "platform/peer/ReplayGuard.h"

#include <algorithm>
#include <limits>

namespace peer {

bool ReplayGuard::admit(const Datagram& datagram, qint64 now)
{
    // Clamped, as the sender's time may be anything.
    using Limits = std::numeric_limits<qint64>;
    const qint64 earliest = now < Limits::min() + WindowMs ? Limits::min() : now - WindowMs;
    const qint64 latest = now > Limits::max() - WindowMs ? Limits::max() : now + WindowMs;
    if (datagram.timestamp < earliest || datagram.timestamp > latest)
        return false;
    const auto known = seen_.find(datagram.sender);
    if (known != seen_.end()) {
        // After 7, another 7 or a 5 is refused while 10 passes: gaps are allowed.
        if (datagram.sequence <= known->second.sequence)
            return false;
        known->second = {datagram.sequence, now};
        return true;
    }
    // A full table gives up the sender heard longest ago.
    if (seen_.size() >= MaximumSenders)
        seen_.erase(std::ranges::min_element(seen_, {}, [](const auto& entry) { return entry.second.heard; }));
    seen_.emplace(datagram.sender, Seen{datagram.sequence, now});
    return true;
}

} // namespace peer
