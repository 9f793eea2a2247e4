#pragma once

#include "platform/av/format/MediaTag.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace av {

/// The audio and video tags of an FLV file, in file order. Script data is left out.
struct MediaFile {
    struct Tag {
        Kind kind;
        quint32 timestampMs;
        QByteArray payload;
    };

    QList<Tag> tags;
    /// Empty when the whole file was read; otherwise why reading stopped. The tags before that point are kept.
    QString error;

    static MediaFile read(const QString& path);
    static MediaFile parse(QByteArrayView bytes);
};

} // namespace av
