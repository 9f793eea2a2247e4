#pragma once

#include <QObject>
#include <QQmlEngine>

namespace component {

/// The addresses of the picture service's pictures at the size they are shown, so that no larger one is fetched:
///
///     PosterImage { address: Pictures.sized(item.thumbnail, width) }
class Pictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// `thumbnail` at `width` pixels, rounded; "" without a thumbnail, and while its place has no width yet, as
    /// asking then would fetch it twice.
    Q_INVOKABLE static QString sized(const QString& thumbnail, double width);
};

} // namespace component
