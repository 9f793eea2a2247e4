#include "component/Poster.h"

#include "util/ImageUtil.h"

namespace component {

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
        source(QUrl(event.path));
        fetch->deleteLater();
    });
    // A download is written to the cache before it is reported; the second ask answers with that file.
    connect(fetch, &util::ImageUtil::imageUrlCompleted, fetch, [fetch, address] { fetch->getImageFromUrl(address); });
    fetch->getImageFromUrl(address);
}

} // namespace component
