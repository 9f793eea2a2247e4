#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <array>
#include <optional>

namespace peer {

using GroupKey = std::array<unsigned char, 32>;
using Identity = std::array<unsigned char, 16>;

/// The key of a group, derived from its name. Only members know the name, and it never goes on the wire.
GroupKey deriveKey(const QString& groupName);

/// One datagram of the peer group. On the wire it is a short clear header and, sealed with the group's key, what
/// follows here; a datagram that does not open with the key belongs to another group, or has been tampered with.
struct Datagram {
    enum class Kind : unsigned char { Hello = 1, Posting = 2, Goodbye = 3 };

    /// Larger postings are not sent: one datagram must hold them on any network.
    static constexpr int MaximumPayload = 8 * 1024;

    Kind kind = Kind::Hello;
    Identity sender{};
    /// Rises with every datagram of one sender.
    quint64 sequence = 0;
    /// Milliseconds since 1970 when it was sent.
    qint64 timestamp = 0;
    /// The posted object, for a posting.
    QJsonObject posting;

    QByteArray seal(const GroupKey& key) const;
    /// What a datagram holds, when it opens with the key and is well formed.
    static std::optional<Datagram> open(const GroupKey& key, const QByteArray& wire);
    /// Reads what a sealed datagram holds once opened.
    static std::optional<Datagram> read(const QByteArray& plain);
    QByteArray plain() const;
};

/// The address of a member in the group, as postings name it.
QString addressOf(const Identity& identity);

} // namespace peer
