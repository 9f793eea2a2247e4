/*
 * Converts a Datagram to one encrypted message and back. On the wire come the 4-byte header, a
 * 24-byte nonce, the encrypted content and a 16-byte tag. The content that seal encrypts is laid
 * out by plain; open checks size and header, decrypts, and passes the result to read, which must
 * take the fields in the order plain wrote them. Both sides need the same key, which deriveKey
 * makes from the group's name.
 */
#include "platform/peer/Datagram.h"

#include <QJsonDocument>
#include <QtEndian>

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace peer {
namespace {

// The clear header, also authenticated: it tells these datagrams from others on the port, and their version.
constexpr std::array<char, 4> header = {'Z', 'P', 'G', '1'};
constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Kind, sender, sequence and timestamp, the part each datagram has. It must change together with
// plain and read, which use the same offsets.
constexpr qsizetype fixedPlainSize = 1 + sizeof(Identity) + 8 + 8;

// Keeps this key apart from any other use of the same text.
constexpr char derivationContext[] = "zelvo peer group key, version 1";

struct Sodium {
    Sodium()
    {
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
    }
};

void ensureSodium()
{
    // Initialises the library once, on the first call. deriveKey, seal and open each call this
    // before they use libsodium.
    static const Sodium sodium;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

/// Strict JSON: Qt's own parser lets through documents that are not.
std::optional<QJsonObject> readObject(const QByteArray& text)
{
    if (text.contains('\0') || !nlohmann::json::accept(text.begin(), text.end()))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // A top-level array is valid JSON but no posting, so it is refused.
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

} // namespace

GroupKey deriveKey(const QString& groupName)
{
    ensureSodium();
    const QByteArray name = groupName.toUtf8();
    GroupKey key;
    // The context serves as the hash's key, without its closing NUL. The same name gives the same
    // key on each machine, and a change to the context changes the key of each group.
    crypto_generichash(key.data(), key.size(), bytes(name), static_cast<unsigned long long>(name.size()),
                       reinterpret_cast<const unsigned char*>(derivationContext), sizeof derivationContext - 1);
    return key;
}

QString addressOf(const Identity& identity)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(identity.data()), static_cast<qsizetype>(identity.size())).toHex());
}

QByteArray Datagram::plain() const
{
    QByteArray plain(fixedPlainSize, Qt::Uninitialized);
    char* at = plain.data();
    *at++ = static_cast<char>(kind);
    // std::copy returns the position after the sender, where the sequence begins. Big-endian order
    // keeps the layout the same on all hosts.
    at = std::copy(sender.begin(), sender.end(), at);
    qToBigEndian(sequence, at);
    qToBigEndian(timestamp, at + 8);
    if (kind == Kind::Posting)
        plain += QJsonDocument(posting).toJson(QJsonDocument::Compact);
    return plain;
}

std::optional<Datagram> Datagram::read(const QByteArray& plain)
{
    // Checked first, because the reads below use fixed offsets and need at least that many bytes.
    if (plain.size() < fixedPlainSize || plain.size() > fixedPlainSize + MaximumPayload)
        return std::nullopt;
    Datagram datagram;
    const auto kind = static_cast<unsigned char>(plain[0]);
    // Tested as a plain number before the cast, so that no value outside 1 to 3 becomes a Kind.
    if (kind < 1 || kind > 3)
        return std::nullopt;
    datagram.kind = static_cast<Kind>(kind);
    std::copy_n(plain.constData() + 1, datagram.sender.size(), datagram.sender.begin());
    datagram.sequence = qFromBigEndian<quint64>(plain.constData() + 1 + sizeof(Identity));
    datagram.timestamp = qFromBigEndian<qint64>(plain.constData() + 1 + sizeof(Identity) + 8);
    const QByteArray payload = plain.mid(fixedPlainSize);
    // Only a Posting may carry a payload; extra bytes after another kind make the datagram
    // invalid.
    if (datagram.kind != Kind::Posting)
        return payload.isEmpty() ? std::optional(datagram) : std::nullopt;
    const std::optional<QJsonObject> posting = readObject(payload);
    if (!posting)
        return std::nullopt;
    datagram.posting = *posting;
    return datagram;
}

QByteArray Datagram::seal(const GroupKey& key) const
{
    ensureSodium();
    const QByteArray message = plain();
    QByteArray wire(header.data(), header.size());
    wire.resize(static_cast<qsizetype>(header.size() + nonceSize + message.size() + tagSize));
    // Taken after the resize, which may move the buffer. The nonce is drawn anew for each message,
    // since using one twice under the same key would break the encryption.
    unsigned char* nonce = bytes(wire) + header.size();
    randombytes_buf(nonce, nonceSize);
    unsigned long long sealedSize = 0;
    // Writes the encrypted content and its tag straight into the wire, after the nonce. The header
    // is passed as additional data: sent in the clear but covered by the tag.
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + nonceSize, &sealedSize, bytes(message),
                                               static_cast<unsigned long long>(message.size()), bytes(wire),
                                               header.size(), nullptr, nonce, key.data());
    return wire;
}

std::optional<Datagram> Datagram::open(const GroupKey& key, const QByteArray& wire)
{
    ensureSodium();
    constexpr auto overhead =
        static_cast<qsizetype>(header.size()) + static_cast<qsizetype>(nonceSize) + static_cast<qsizetype>(tagSize);
    // The lower bound also keeps the size of the plain text, computed below, from going negative.
    if (wire.size() < overhead + fixedPlainSize || wire.size() > overhead + fixedPlainSize + MaximumPayload ||
        !std::equal(header.begin(), header.end(), wire.constData()))
        return std::nullopt;
    const unsigned char* nonce = bytes(wire) + header.size();
    QByteArray plain(wire.size() - overhead, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    // Fails when the key differs or when a byte of the header, nonce, content or tag has changed.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(bytes(plain), &plainSize, nullptr, nonce + nonceSize,
                                                   static_cast<unsigned long long>(wire.size()) - header.size() -
                                                       nonceSize,
                                                   bytes(wire), header.size(), nonce, key.data()) != 0)
        return std::nullopt;
    // Decryption proves only that the sender had the key, so the layout is still checked.
    return read(plain);
}

} // namespace peer
