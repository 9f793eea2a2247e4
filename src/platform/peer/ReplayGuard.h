#pragma once

#include "platform/peer/Datagram.h"

#include <map>

namespace peer {

/// Drops repeats and replays: each sender's sequence must rise, and a datagram must be recent, which also covers a
/// receiver that has forgotten a sender's sequence since.
class ReplayGuard {
public:
    /// How far a sender's clock may be from ours.
    static constexpr qint64 WindowMs = 60'000;
    static constexpr std::size_t MaximumSenders = 256;

    /// Whether the datagram is new, remembering it when it is. `now` is in milliseconds since 1970.
    bool admit(const Datagram& datagram, qint64 now);

private:
    struct Seen {
        quint64 sequence;
        qint64 heard;
    };

    std::map<Identity, Seen> seen_;
};

} // namespace peer
