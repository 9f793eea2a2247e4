#pragma once

#include "platform/ui/BoxTimeout.h"
#include "platform/ui/Popup.h"

namespace ui {

/// A message box with a message, a busy indicator, a close button and a quit row of two buttons, whose OK ends the
/// program. Its wait for an answer has the limit of a `BoxTimeout`, after which it says `timedOutText`.
class TimeoutBox : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each message box is a class of its own.")
public:
    static constexpr base::Milliseconds TimeOut = BoxTimeout::Length;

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
    BoxTimeout timeOut_;
};

} // namespace ui
