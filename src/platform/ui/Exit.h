#pragma once

#include <QObject>

namespace ui {

/// Ends the client at once, when the viewer confirms leaving. `requested` tells whoever must know first.
class Exit : public QObject {
    Q_OBJECT
public:
    static Exit& notifier();
    static void quit();

signals:
    void requested();

private:
    Exit() = default;
};

} // namespace ui
