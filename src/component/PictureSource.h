#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

namespace component {

/// Where a picture of the service is shown from: the packaged placeholder while it has no address, while it loads
/// and when it cannot be had, else a local copy of bytes that decode. Cached pictures go through the client's
/// picture cache where it is built; others are fetched directly, once per address and run.
class PictureSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    /// Whether the picture goes through the picture cache; set before the address.
    Q_PROPERTY(bool cached READ cached WRITE setCached NOTIFY cachedChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
public:
    static inline const QUrl placeholder{QStringLiteral("qrc:/assets/apps48.png")};

    using QObject::QObject;

    const QString& address() const { return address_; }
    void setAddress(const QString& address);
    bool cached() const { return cached_; }
    void setCached(bool cached);
    const QUrl& source() const { return source_; }

signals:
    void addressChanged();
    void cachedChanged();
    void sourceChanged();

private:
    void load();
    void fetch(int request);
    void fetchCached(int request);
    void show(const QUrl& source);

    QString address_;
    bool cached_ = true;
    QUrl source_ = placeholder;
    QPointer<QObject> cacheTarget_;
    /// Changes with each address, so that a late picture does not replace a newer one.
    int request_ = 0;
};

} // namespace component
