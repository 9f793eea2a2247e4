/*
 * Fetches pictures and keeps them as files, along two paths that share the name check, the
 * download and the save step. `setImageFromUrl` drives an item's `source` and uses the cache
 * folder; `getImageFromUrl` reports by signal and uses the storage folder, and `shownSource` turns
 * such a report into an address to show. Both paths look for a non-empty cache file first and
 * download only without one. File names follow from the request alone, so a later request for the
 * same picture finds the same file without an index.
 */
#include "util/ImageUtil.h"

#include "platform/base/Instance.h"
#include "platform/base/Log.h"
#include "platform/http/Http.h"
#include "platform/storage/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

namespace util {
namespace {

constexpr qsizetype MaxNameLength = 120;

bool usable(const QString& name)
{
    // Refusing a leading dot rules out "." and ".."; a slash fails the character check below.
    // Together they keep a name from pointing at another folder.
    if (name.isEmpty() || name.size() > MaxNameLength || name.startsWith('.'))
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

/// `name` when it is a plain file name, else one made from `url`, so that nothing leaves the folder.
QString safeName(const QString& name, const QString& url)
{
    if (usable(name))
        return name;
    // The hash in hex is 64 characters of 0-9 and a-f, so it meets the same rules as a usable
    // name.
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString cacheFile(const QString& folder, const QString& name)
{
    return folder + "/thumbnail/" + name;
}

/// Only a complete picture is ever kept, but an empty file left by something else is no picture either.
bool cached(const QString& file)
{
    const QFileInfo info(file);
    return info.isFile() && info.size() > 0;
}

QString address(const QString& file)
{
    return QUrl::fromLocalFile(file).toString();
}

/// The bytes themselves as an address, for a picture that could not be kept.
QUrl bytesAddress(const QByteArray& bytes)
{
    return QUrl("data:application/octet-stream;base64," + bytes.toBase64());
}

/// Downloads `url` as a byte stream; exactly one of `done` and `failed` runs.
void download(const QString& url, const std::function<void(const QByteArray&)>& done,
              const std::function<void()>& failed)
{
    http::Reply* reply = http::Client::instance().stream({QUrl(url), {}});
    // Shared by the handlers below, which run after this function has returned; the buffer lives
    // as long as one of them holds it.
    auto bytes = std::make_shared<QByteArray>();
    QObject::connect(reply, &http::Reply::received, reply, [reply, bytes, failed](const QByteArray& chunk) {
        // Tested before appending, so the buffer never grows past the limit, while a picture of
        // exactly the limit still passes.
        if (bytes->size() + chunk.size() > ImageUtil::MaxPictureBytes) {
            bytes->clear();
            reply->abort();
            failed();
            return;
        }
        bytes->append(chunk);
    });
    QObject::connect(reply, &http::Reply::finished, reply, [bytes, done](const QByteArray&) { done(*bytes); });
    QObject::connect(reply, &http::Reply::failed, reply, [failed](const QString&, int) { failed(); });
}

} // namespace

ImageUtil::ImageUtil(QObject* parent) : QObject(parent) {}

ImageUtil& ImageUtil::getInstance()
{
    return base::instance<ImageUtil>();
}

QString ImageUtil::shownCacheName(const QString& url, const QString& prefix)
{
    // With no slash, lastIndexOf gives -1 and the whole address is taken. From
    // "img/pic?id=42&w=100" the segment is "pic?id=42&w=100", the part after "=" is "42&w=100",
    // and the cut at "&" leaves "42"; with prefix "s_" the file is "s_42".
    QString name = url.mid(url.lastIndexOf('/') + 1);
    if (const qsizetype equals = name.indexOf('='); equals >= 0) {
        name = name.mid(equals + 1);
        if (const qsizetype amp = name.indexOf('&'); amp >= 0)
            name.truncate(amp);
    }
    // The prefix goes into the hashed text too, so one address under two prefixes keeps two files
    // in the fallback as well.
    return safeName(prefix + name, prefix + url);
}

QString ImageUtil::fetchedCacheName(const QString& url)
{
    const qsizetype id = url.indexOf("id=");
    // An empty name is never usable, so an address without "id=" is named by its hash.
    if (id < 0)
        return safeName({}, url);
    // Skips the three characters of "id=". "pic?id=42&w=100" and "pic?id=42&w=300" both give "42".
    QString name = url.mid(id + 3);
    if (const qsizetype amp = name.indexOf('&'); amp >= 0)
        name.truncate(amp);
    return safeName(name, url);
}

bool ImageUtil::saveImageToDisc(const QString& file, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Written beside the target and renamed over it when complete, so a cut write never looks like a picture.
    QSaveFile out(file);
    // A short write counts as a failure like a failed open; the target file keeps whatever it held
    // before.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        qCDebug(debugLog) << "STATE : ERROR 2";
        return false;
    }
    if (!out.commit()) {
        qCDebug(debugLog) << "STATE : ERROR 3";
        return false;
    }
    qCDebug(debugLog) << "STATO : OK";
    return true;
}

void ImageUtil::setImageFromUrl(QObject* image, const QString& url, const QString& placeholder, const QString& prefix)
{
    // An empty placeholder clears the source, so a reused item does not go on showing its former
    // picture. A null `image` is allowed: the picture is then only brought into the cache.
    if (image)
        image->setProperty("source", placeholder.isEmpty() ? QUrl() : QUrl(placeholder));
    const QString file = cacheFile(storage::cacheFolder(), shownCacheName(url, prefix));
    if (cached(file)) {
        if (image)
            image->setProperty("source", QUrl(address(file)));
        return;
    }
    // The item may be destroyed while the download runs. The guarded pointer then reads null, and
    // the file is saved all the same.
    QPointer<QObject> target = image;
    download(
        url,
        [target, file](const QByteArray& bytes) {
            // An empty answer leaves the placeholder in place.
            if (bytes.isEmpty())
                return;
            // Shown from the cache file; when that cannot be written, from the bytes themselves.
            const QUrl shown = saveImageToDisc(file, bytes) ? QUrl(address(file)) : bytesAddress(bytes);
            if (target)
                target->setProperty("source", shown);
        },
        [url] { qCDebug(debugLog).noquote() << "Load image failed:" + url; });
}

QUrl ImageUtil::shownSource(const QString& url, const ImageUtilEvent& event)
{
    if (event.type == ImageUtilEvent::COMPLETED_FILE)
        return QUrl(event.path);
    if (event.bytes.isEmpty())
        return {};
    const QString file = cacheFile(storage::storageFolder(), fetchedCacheName(url));
    // The event does not say whether saving worked, so the disk is asked again; the bytes it
    // carries are the fallback.
    return cached(file) ? QUrl(address(file)) : bytesAddress(event.bytes);
}

void ImageUtil::getImageFromUrl(const QString& url)
{
    const QString file = cacheFile(storage::storageFolder(), fetchedCacheName(url));
    if (cached(file)) {
        qCDebug(debugLog).noquote() << "Get Image " + address(file);
        emit imageFileCompleted({ImageUtilEvent::COMPLETED_FILE, 0, {}, address(file)});
        return;
    }
    qCDebug(debugLog).noquote() << "Get Image " + url;
    QPointer<ImageUtil> self = this;
    download(
        url,
        [self, file](const QByteArray& bytes) {
            // Saved before the signal, so that a slot calling `shownSource` already finds the
            // file. The result is not needed here, since the event carries the bytes either way,
            // and an empty answer is announced too.
            saveImageToDisc(file, bytes);
            if (self)
                emit self->imageUrlCompleted({ImageUtilEvent::COMPLETED_URL, 0, bytes, {}});
        },
        [url] { qCDebug(debugLog).noquote() << "Load image failed:" + url; });
}

} // namespace util
