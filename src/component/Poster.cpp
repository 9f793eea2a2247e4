#include "component/Poster.h"

#include "util/ImageUtil.h"

#include <QBuffer>
#include <QImageReader>

namespace component {
namespace {

/// A file or bytes that hold no picture, such as a server's error page, leave the placeholder. Only the header is
/// read here: the picture is decoded off the UI thread where it shows.
bool holdsPicture(const QUrl& source, const QByteArray& bytes)
{
    if (source.isLocalFile())
        return QImageReader(source.toLocalFile()).canRead();
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).canRead();
}

} // namespace

void Poster::setAddress(const QString& address)
{
    if (address == address_)
        return;
    address_ = address;
    emit addressChanged();
    delete fetch_; // a late answer for the old address must not land here
    source({});
    if (address.isEmpty())
        return;
    auto* fetch = new util::ImageUtil(this);
    fetch_ = fetch;
    // One answer ends the fetch, a picture or none: an empty answer or a full disk is not asked again.
    const auto show = [this, fetch, address](const util::ImageUtilEvent& event) {
        if (const QUrl shown = util::ImageUtil::shownSource(address, event);
            !shown.isEmpty() && holdsPicture(shown, event.bytes))
            source(shown);
        fetch->deleteLater();
    };
    connect(fetch, &util::ImageUtil::imageFileCompleted, this, show);
    connect(fetch, &util::ImageUtil::imageUrlCompleted, this, show);
    fetch->getImageFromUrl(address);
}

} // namespace component
