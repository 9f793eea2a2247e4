#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace util {

/// The outcome of one fetched picture: downloaded bytes, or the address of the cached file.
struct ImageUtilEvent {
    static constexpr auto COMPLETED_URL = "image.url.completed";
    static constexpr auto COMPLETED_FILE = "image.file.completed";

    QString type;
    int rcode = 0;
    /// The downloaded bytes; null for a cached picture.
    QByteArray bytes;
    /// The cached file's address; null for a downloaded picture.
    QString path;
};

} // namespace util

Q_DECLARE_METATYPE(util::ImageUtilEvent)
