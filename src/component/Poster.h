#pragma once

#include "platform/base/Property.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

namespace util {
class ImageUtil;
}

namespace component {

/// A picture of the service fetched through the picture cache, for an Image that decodes it off the UI thread at
/// the size it is shown:
///
///     Poster { id: poster; address: layout.screen.posterAddress(item.thumbnail, width) }
///     Image { source: poster.source; asynchronous: true; sourceSize.width: width }
///
/// A new address empties `source` at once and drops what the fetch of the old one still reports, so a reused row
/// never shows the picture of the item it showed before.
class Poster : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    /// The cached file, or the downloaded bytes when the cache cannot keep them; empty while it is fetched, when it
    /// cannot be or holds no picture, and without an address.
    ZELVO_PROPERTY(QUrl, source)
public:
    using QObject::QObject;

    const QString& address() const { return address_; }
    void setAddress(const QString& address);

signals:
    void addressChanged();

private:
    QString address_;
    QPointer<util::ImageUtil> fetch_;
};

} // namespace component
