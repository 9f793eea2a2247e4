/*
 * Turns a picture address into a URL that can be shown. A new address or cache mode runs load(),
 * which puts up the placeholder and then takes one of two ways: the picture cache of ImageUtil, or
 * a direct download kept as a local file. Each load takes a new number, and an answer is shown
 * only while its number is the current one. The map of direct copies is shared by all instances,
 * so a second one with the same address needs no request.
 */
#include "component/PictureSource.h"

#include "platform/http/Http.h"
#include "platform/storage/Paths.h"

#include "util/ImageUtil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QHash>
#include <QImage>

namespace component {
namespace {

/// The direct copies of this run, by address.
QHash<QString, QUrl>& copies()
{
    static QHash<QString, QUrl> made;
    return made;
}

bool decodes(const QByteArray& bytes)
{
    QImage image;
    return image.loadFromData(bytes);
}

/// Keeps `bytes` when they decode, and tells where.
QUrl keep(const QString& address, const QByteArray& bytes)
{
    if (!decodes(bytes))
        return {};
    const QString folder = storage::cacheFolder() + "/pictures";
    QDir().mkpath(folder);
    // The hash gives a valid file name whatever characters the address holds, and the same name
    // for the same address.
    const QString name = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
    QFile file(folder + '/' + name);
    // A short write counts as a failure, so the address gets no entry in the map.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

/// What the picture cache sets the `source` of, standing in for an image: each source it is given goes to
/// `shown`, a picture only when it decodes.
class CacheTarget : public QObject {
public:
    CacheTarget(QObject* owner, std::function<void(const QUrl&)> shown) : QObject(owner), shown_(std::move(shown)) {}

protected:
    bool event(QEvent* event) override
    {
        // The class declares no `source` property, so setting one by name creates a dynamic
        // property, which Qt reports through this event instead of a signal.
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "source") {
            const QUrl source = property("source").toUrl();
            shown_(source == PictureSource::placeholder || readable(source) ? source : PictureSource::placeholder);
        }
        return QObject::event(event);
    }

private:
    static bool readable(const QUrl& source)
    {
        if (source.isLocalFile()) {
            QFile file(source.toLocalFile());
            return file.open(QIODevice::ReadOnly) && decodes(file.readAll());
        }
        const QString text = source.toString();
        const qsizetype comma = text.indexOf(',');
        // The part after the first comma is decoded as Base64; a source that is neither a local
        // file nor a data URL is refused.
        return source.scheme() == "data" && comma > 0 &&
               decodes(QByteArray::fromBase64(text.mid(comma + 1).toLatin1()));
    }

    std::function<void(const QUrl&)> shown_;
};

} // namespace

void PictureSource::setAddress(const QString& address)
{
    // A null address passes even when the current one is already empty, and then signals and loads
    // again.
    if (address == address_ && !address.isNull())
        return;
    address_ = address;
    emit addressChanged();
    load();
}

void PictureSource::setCached(bool cached)
{
    if (cached == cached_)
        return;
    cached_ = cached;
    emit cachedChanged();
    // With an address already set, a change of mode starts the load over by the other way.
    if (!address_.isEmpty())
        load();
}

void PictureSource::load()
{
    // Raised even when the address is empty, so that answers still under way no longer match and
    // cannot replace the placeholder.
    const int request = ++request_;
    // The QPointer is null before the first cached load and after the target is gone, so the
    // delete holds in both cases.
    delete cacheTarget_;
    show(placeholder);
    if (address_.isEmpty())
        return;
    if (cached_)
        fetchCached(request);
    else
        fetch(request);
}

void PictureSource::fetchCached(int request)
{
    auto* target = new CacheTarget(this, [this, request](const QUrl& source) {
        if (request == request_)
            show(source);
    });
    cacheTarget_ = target;
    util::ImageUtil::setImageFromUrl(target, address_, placeholder.toString());
}

void PictureSource::fetch(int request)
{
    if (const auto made = copies().constFind(address_); made != copies().constEnd()) {
        show(*made);
        return;
    }
    // The member may hold another address when the reply arrives, and the bytes must be filed
    // under the one they were fetched from.
    const QString address = address_;
    http::Reply* reply = http::Client::instance().get({QUrl(address), {}});
    connect(reply, &http::Reply::finished, this, [this, request, address](const QByteArray& bytes) {
        const QUrl copy = keep(address, bytes);
        // Kept even when the answer is too late to be shown, as a later load of that address can
        // use it. A failed copy is not entered, so the next load asks again.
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
