#include "platform/peer/ReplayGuard.h"

#include <algorithm>

namespace peer {

bool ReplayGuard::admit(const Datagram& datagram, qint64 now)
{
    if (datagram.timestamp < now - WindowMs || datagram.timestamp > now + WindowMs)
        return false;
    const auto known = seen_.find(datagram.sender);
    if (known != seen_.end()) {
        if (datagram.sequence <= known->second.sequence)
            return false;
        known->second = {datagram.sequence, now};
        return true;
    }
    if (seen_.size() >= MaximumSenders)
        seen_.erase(std::ranges::min_element(seen_, {}, [](const auto& entry) { return entry.second.heard; }));
    seen_.emplace(datagram.sender, Seen{datagram.sequence, now});
    return true;
}

} // namespace peer
