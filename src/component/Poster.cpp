#include "component/Poster.h"

#include "util/ImageUtil.h"

#include <QImageReader>

namespace component {
namespace {

/// A cached file that holds no picture, such as a server's error page, leaves the placeholder. Only its header is
/// read here: the picture is decoded off the UI thread where it shows.
bool holdsPicture(const QUrl& file)
{
    return !file.isLocalFile() || QImageReader(file.toLocalFile()).canRead();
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
    connect(fetch, &util::ImageUtil::imageFileCompleted, this, [this, fetch](const util::ImageUtilEvent& event) {
        if (const QUrl file(event.path); holdsPicture(file))
            source(file);
        fetch->deleteLater();
    });
    // A download is written to the cache before it is reported; the second ask answers with that file.
    connect(fetch, &util::ImageUtil::imageUrlCompleted, fetch, [fetch, address] { fetch->getImageFromUrl(address); });
    fetch->getImageFromUrl(address);
}

} // namespace component
