#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Popup.h"

namespace media {

/// The main player's own message box over its video area: a message, a busy indicator, a close label and a quit
/// row. Each opening gives it 20 s; when they run out with neither the close label nor the quit row showing, it
/// says that the request timed out and shows its close label.
class Alert : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr base::Milliseconds TimeOut = 20s;

    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Button, btnClose)
    ZELVO_CONTROL(ui::Control, btnQuitFrame)
    ZELVO_CONTROL(ui::Button, btnOkQuit)
    ZELVO_CONTROL(ui::Button, btnCancelQuit)

    explicit Alert(QObject* owner = nullptr);

    void open(QQuickItem* owner, bool modal = false) override;
    void close(bool commit = false, const QVariant& data = {}) override;
    /// Closes with commit and the data `replay` 1.
    void replayClose();

private:
    void timedOut();

    base::Timer timeOut_{TimeOut, base::Timer::Once};
};

/// Asks whether to play the playlist again from its start; closes with commit and `replay` 1 or 0.
class ReplayAlert : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Button, btnReplay)
    ZELVO_CONTROL(ui::Button, btnNoReplay)

    explicit ReplayAlert(QObject* owner = nullptr);
};

} // namespace media
