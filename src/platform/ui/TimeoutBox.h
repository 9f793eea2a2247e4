#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Popup.h"

namespace ui {

/// A message box with a message, a busy indicator, a close button and a quit row of two buttons, whose OK ends the
/// program. Each opening gives it 20 s; when they run out while it offers no way out, it shows `timedOutText` and
/// its close button, so that no wait for an answer is a dead end.
class TimeoutBox : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each message box is a class of its own.")
public:
    static constexpr base::Milliseconds TimeOut = 20s;

    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Button, btnClose)
    ZELVO_CONTROL(ui::Control, btnQuitFrame)
    ZELVO_CONTROL(ui::Button, btnOkQuit)
    ZELVO_CONTROL(ui::Button, btnCancelQuit)

    TimeoutBox(QObject* owner, std::function<QString()> timedOutText);

    void open(QQuickItem* owner, bool modal = false) override;
    void close(bool commit = false, const QVariant& data = {}) override;

private:
    void timedOut();

    std::function<QString()> timedOutText_;
    base::Timer timeOut_{TimeOut, base::Timer::Once};
};

} // namespace ui
