#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace component {

/// Where a picture of the service is shown from: the packaged placeholder while it has no address, while it loads
/// and when it cannot be had; otherwise a local copy, made once per address and run and only of bytes that decode.
class PictureSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
public:
    static inline const QUrl placeholder{QStringLiteral("qrc:/assets/apps48.png")};

    using QObject::QObject;

    const QString& address() const { return address_; }
    void setAddress(const QString& address);
    const QUrl& source() const { return source_; }

signals:
    void addressChanged();
    void sourceChanged();

private:
    void show(const QUrl& source);

    QString address_;
    QUrl source_ = placeholder;
    /// Changes with each address, so that a late download does not overwrite a newer picture.
    int request_ = 0;
};

} // namespace component
