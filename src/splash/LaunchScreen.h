#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zelvo {

/// The splash's backdrop and mark, painted without the kit, so that the program can show it before the client
/// has loaded; the splash then lays its name and progress over the same picture, and nothing moves.
class LaunchScreen : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Where the mark is, for what the splash places beside it.
    Q_PROPERTY(QRectF mark READ mark NOTIFY markChanged)
public:
    explicit LaunchScreen(QQuickItem* parent = nullptr);

    QRectF mark() const;
    void paint(QPainter* painter) override;

signals:
    void markChanged();
};

} // namespace zelvo
