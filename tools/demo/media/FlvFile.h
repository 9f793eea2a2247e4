#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace demo {

/// The tags of an FLV file, all in memory: the demo's files are a few seconds long.
class FlvFile {
public:
    struct Tag {
        quint8 type = 0; // 8 audio, 9 video, 18 data
        quint32 timestamp = 0;
        QByteArray body;

        bool isVideo() const { return type == 9; }
        bool isAudio() const { return type == 8; }
        bool isKeyFrame() const { return isVideo() && !body.isEmpty() && (quint8(body[0]) >> 4) == 1; }
        /// Metadata, or a decoder configuration (AAC's and H.264's sequence headers), which a player needs
        /// before any frame.
        bool isHeader() const;
    };

    static std::optional<FlvFile> load(const QString& path, QString* error = nullptr);
    static std::optional<FlvFile> parse(const QByteArray& bytes, QString* error = nullptr);

    const std::vector<Tag>& tags() const { return tags_; }
    const std::vector<Tag>& headers() const { return headers_; }
    /// Milliseconds, up to the end of the last frame.
    quint32 duration() const { return duration_; }
    /// The index of the last key frame at or before `timestamp`, or of the first tag when there is none.
    size_t keyFrameAt(quint32 timestamp) const;

private:
    std::vector<Tag> tags_;    // without the headers
    std::vector<Tag> headers_; // in file order
    quint32 duration_ = 0;
};

} // namespace demo
