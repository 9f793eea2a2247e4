#pragma once

#include "util/ImageUtilEvent.h"

#include <QObject>
#include <QUrl>

namespace util {

/// Pictures of the service from a file cache under "thumbnail/": a picture is downloaded only while its cache
/// file does not exist, and a cache file, once complete, is used for good. Bytes and files only: decoding is the
/// screens' business.
///
/// A cache name comes from an address that a server chose, so it is kept to plain file-name characters; an
/// address that yields no such name is cached under its hash. Only a complete, non-empty download is kept.
class ImageUtil : public QObject {
    Q_OBJECT
public:
    /// Larger answers are no picture of the service; they are dropped as a failed download.
    static constexpr qint64 MaxPictureBytes = 32 * 1024 * 1024;

    explicit ImageUtil(QObject* parent = nullptr);
    static ImageUtil& getInstance();

    /// Sets the `source` of `image` to `placeholder` at once, then to the cached or downloaded picture. The
    /// file lives in the cache folder, named after the address's last segment (or its value after "="),
    /// behind `prefix`.
    static void setImageFromUrl(QObject* image, const QString& url, const QString& placeholder = {},
                                const QString& prefix = "");

    /// Answers with `imageFileCompleted` before returning when the picture is cached, else with
    /// `imageUrlCompleted` once it is downloaded; a failed download answers nothing. The file lives in the
    /// storage folder, named after the address's "id=", so that other widths of one picture share it.
    void getImageFromUrl(const QString& url);

    /// Where the picture of a `getImageFromUrl(url)` event shows from: the cached file, or the downloaded bytes
    /// themselves when they could not be kept (a full disk). Empty for an empty answer, which is no picture; it
    /// ends the asking all the same, since asking again would only fetch it again.
    static QUrl shownSource(const QString& url, const ImageUtilEvent& event);

    /// Writes `bytes` to `file` whole or not at all, making missing folders. Empty bytes are not written.
    static bool saveImageToDisc(const QString& file, const QByteArray& bytes);

    /// The file name under "thumbnail/" of each kind of request.
    static QString shownCacheName(const QString& url, const QString& prefix = "");
    static QString fetchedCacheName(const QString& url);

signals:
    void imageUrlCompleted(const util::ImageUtilEvent& event);
    void imageFileCompleted(const util::ImageUtilEvent& event);
};

} // namespace util
