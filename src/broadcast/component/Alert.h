#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Popup.h"

namespace broadcast {

/// The camera module's message box: a message, a busy indicator, a close label and a quit row of two labels.
/// Each opening gives it 20 s; when they run out while it offers no way out, it says that it timed out and shows
/// its close label.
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

private:
    void timedOut();

    base::Timer timeOut_{TimeOut, base::Timer::Once};
};

} // namespace broadcast
