#pragma once

#include "demo/HttpServer.h"
#include "demo/Library.h"

#include <QCache>

namespace demo {

/// The picture service "/media/thumbnail?id=NAME&w=WIDTH" (or "&h=HEIGHT"): posters, photos, stills, channel
/// logos and menu icons drawn on the fly, each with its own colours and words, as PNG or JPEG by the name's
/// ending. "check.png" is noise that does not compress, for the bandwidth test.
class PictureService {
public:
    PictureService(HttpServer& http, const Library& library);

    /// The encoded picture of `id` at the asked size.
    QByteArray draw(const QString& id, int width, int height) const;

private:
    const Library& library_;
    mutable QCache<QString, QByteArray> drawn_{64 * 1024 * 1024};
};

} // namespace demo
