/*
 * Splits an FLV file in memory into frames and the headers that a decoder needs first. load()
 * reads the file for parse(), which walks the tags, sorts them with Tag::isHeader() and works out
 * the duration. A result has at least one frame, so keyFrameAt() gives an index that callers may
 * use unchecked.
 */
#include "demo/media/FlvFile.h"

#include <QFile>
#include <QtEndian>

namespace demo {

namespace {

quint32 read24(const uchar* bytes)
{
    return quint32(bytes[0]) << 16 | quint32(bytes[1]) << 8 | bytes[2];
}

} // namespace

bool FlvFile::Tag::isHeader() const
{
    if (type == 18)
        return true;
    if (body.size() < 2)
        return false;
    // The codec shares its byte with other fields: 0xAF 0x00 is an AAC header (10 in the high
    // half), 0x17 0x00 an AVC one (7 in the low half), while 0x17 0x01 is a key frame.
    const auto first = quint8(body[0]);
    if (isAudio())
        return (first >> 4) == 10 && body[1] == 0; // AAC sequence header
    if (isVideo())
        return (first & 0x0F) == 7 && body[1] == 0; // AVC sequence header
    return false;
}

std::optional<FlvFile> FlvFile::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return parse(file.readAll(), error);
}

std::optional<FlvFile> FlvFile::parse(const QByteArray& bytes, QString* error)
{
    const auto failure = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 13 || !bytes.startsWith("FLV"))
        return failure("not an FLV file");
    qsizetype at = qFromBigEndian<quint32>(data + 5) + 4; // the header, then the first back pointer
    FlvFile file;
    quint32 last = 0, step = 40;
    while (bytes.size() - at >= 11) {
        const uchar* tag = data + at;
        const qsizetype size = read24(tag + 1);
        if (bytes.size() - at - 11 < size)
            break; // a file cut short ends with its last whole tag
        // The low 24 bits of the time come first and its top 8 bits after them.
        Tag entry{quint8(tag[0] & 0x1F), read24(tag + 4) | quint32(tag[7]) << 24, bytes.sliced(at + 11, size)};
        at += 11 + size + 4;
        if (entry.type != 8 && entry.type != 9 && entry.type != 18)
            continue;
        if (entry.isHeader()) {
            file.headers_.push_back(std::move(entry));
            continue;
        }
        if (entry.isVideo() && entry.timestamp > last)
            step = std::min<quint32>(entry.timestamp - last, 100);
        last = std::max(last, entry.timestamp);
        file.tags_.push_back(std::move(entry));
    }
    if (file.tags_.empty())
        return failure("the FLV file holds no frames");
    // The last frame is given the latest video step, at most 100 ms, or 40 if there was none. step
    // is not 0, so a lone frame at time 0 gives 40, and MediaPeer can divide by the duration.
    file.duration_ = last + step;
    return file;
}

size_t FlvFile::keyFrameAt(quint32 timestamp) const
{
    size_t found = 0;
    // Stops at the first later tag, so it relies on frames in order of time.
    for (size_t i = 0; i < tags_.size() && tags_[i].timestamp <= timestamp; ++i)
        if (tags_[i].isKeyFrame())
            found = i;
    return found;
}

} // namespace demo
