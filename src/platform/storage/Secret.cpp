/*
 * Turns text into base64 and back through libsodium's secret-key encryption, which also detects
 * altered data. Sealed data is a random nonce, then the authentication tag and the ciphertext.
 * Both directions fetch the key from its file at each call, and a call that finds no usable key
 * makes a new one.
 */
#include "platform/storage/Secret.h"

#include "platform/base/Log.h"
#include "platform/storage/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace storage {
namespace {

QByteArray key()
{
    // Repeated calls are fine: libsodium returns 1 when it is already initialised and a negative
    // value only on failure.
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
    const QString path = preferencesFolder() + "/key";
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray stored = file.readAll();
        if (stored.size() == crypto_secretbox_KEYBYTES)
            return stored;
        file.close();
        // Kept for whoever wants to look at it, like damaged preferences; the values it sealed read as absent.
        const QString aside = path + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddhhmmsszzz");
        QFile::rename(path, aside);
        qCWarning(debugLog) << "the secret key is damaged and kept aside in" << aside;
    }
    QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(fresh.data()));
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        // Narrowed before the key is written; the file takes its final name only at commit().
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        out.write(fresh);
        out.commit();
    }
    return fresh;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

QString Secret::seal(const QString& plain)
{
    const QByteArray secretKey = key();
    const QByteArray message = plain.toUtf8();
    // Three bytes of text give 24 + 16 + 3 = 43 bytes, which become 60 base64 characters.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not repeat under one key; a fresh one also makes equal texts seal differently.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, bytes(message), message.size(), out, bytes(secretKey));
    return QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> Secret::open(const QString& sealed)
{
    const auto decoded = QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& data = decoded.decoded;
    // Even an empty text seals to 40 bytes; the check also keeps the size computed below from
    // going negative.
    if (!decoded || data.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const QByteArray secretKey = key();
    QByteArray plain(data.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // Fails when the tag does not match, for altered data or another key.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   bytes(data) + crypto_secretbox_NONCEBYTES, data.size() - crypto_secretbox_NONCEBYTES,
                                   bytes(data), bytes(secretKey)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace storage
