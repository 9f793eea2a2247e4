/*
 * Splits FLV bytes into audio and video tags. A file is loaded whole and handed to the parser,
 * which steps from tag to tag by the sizes they announce. Damage ends the walk with an error, and
 * the tags found so far stay. Payloads are copied, so the result does not depend on the input
 * buffer.
 */
#include "platform/av/format/MediaFile.h"

#include <QFile>

namespace av {

namespace {

constexpr qsizetype HeaderSize = 9;
constexpr qsizetype TagHeaderSize = 11;
constexpr qsizetype PreviousSizeField = 4;

// The cast keeps bytes from 0x80 up from being sign-extended: 00 01 2C gives 300. The caller
// checks beforehand that the bytes exist.
quint32 bigEndian(QByteArrayView bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

} // namespace

MediaFile MediaFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.error = file.errorString()};
    return parse(file.readAll());
}

MediaFile MediaFile::parse(QByteArrayView bytes)
{
    MediaFile result;
    if (bytes.size() < HeaderSize || !bytes.startsWith("FLV")) {
        result.error = QStringLiteral("not an FLV file");
        return result;
    }
    const quint32 headerSize = bigEndian(bytes, 5, 4);
    if (headerSize < HeaderSize || headerSize > quint64(bytes.size())) {
        result.error = QStringLiteral("bad header size");
        return result;
    }
    // A size field also stands before the first tag, so a header of 9 bytes puts that tag at 13.
    qsizetype at = qsizetype(headerSize) + PreviousSizeField;
    while (at < bytes.size()) {
        if (bytes.size() - at < TagHeaderSize) {
            result.error = QStringLiteral("truncated tag header");
            break;
        }
        const quint8 type = static_cast<quint8>(bytes[at]);
        const qsizetype size = bigEndian(bytes, at + 1, 3);
        // The extended byte holds the highest eight bits.
        const quint32 timestamp = bigEndian(bytes, at + 4, 3) | bigEndian(bytes, at + 7, 1) << 24;
        const qsizetype body = at + TagHeaderSize;
        // The announced size is checked against what is there before anything is copied.
        if (bytes.size() - body < size) {
            result.error = QStringLiteral("truncated tag");
            break;
        }
        const bool filtered = type & 0x20;
        const int kind = type & 0x1f;
        if (!filtered && (kind == 8 || kind == 9))
            result.tags.append(
                {kind == 8 ? Kind::Audio : Kind::Video, timestamp, bytes.sliced(body, size).toByteArray()});
        // If the last size field is missing, this lands past the end and the loop finishes without
        // an error.
        at = body + size + PreviousSizeField;
    }
    return result;
}

} // namespace av
