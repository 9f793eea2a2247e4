#include "component/PictureSource.h"

#include "platform/http/Http.h"
#include "platform/storage/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>

namespace component {
namespace {

/// The local copies of this run, by address.
QHash<QString, QUrl>& copies()
{
    static QHash<QString, QUrl> made;
    return made;
}

/// Keeps `bytes` when they decode, and tells where.
QUrl keep(const QString& address, const QByteArray& bytes)
{
    if (QImage image; !image.loadFromData(bytes))
        return {};
    const QString folder = storage::cacheFolder() + "/pictures";
    QDir().mkpath(folder);
    const QString name = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
    QFile file(folder + '/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

void PictureSource::setAddress(const QString& address)
{
    if (address == address_ && !address.isNull())
        return;
    address_ = address;
    emit addressChanged();
    const int request = ++request_;
    if (address_.isEmpty()) {
        show(placeholder);
        return;
    }
    if (const auto made = copies().constFind(address_); made != copies().constEnd()) {
        show(*made);
        return;
    }
    show(placeholder);
    http::Reply* reply = http::Client::instance().get({QUrl(address_), {}});
    connect(reply, &http::Reply::finished, this, [this, request, address](const QByteArray& bytes) {
        const QUrl copy = keep(address, bytes);
        if (!copy.isEmpty())
            copies().insert(address, copy);
        if (request == request_)
            show(copy.isEmpty() ? placeholder : copy);
    });
    connect(reply, &http::Reply::failed, this, [this, request] {
        if (request == request_)
            show(placeholder);
    });
}

void PictureSource::show(const QUrl& source)
{
    if (source == source_)
        return;
    source_ = source;
    emit sourceChanged();
}

} // namespace component
