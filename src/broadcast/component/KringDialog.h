#pragma once

#include "platform/ui/Popup.h"

namespace broadcast {

/// The call dialog of the camera screen, made once and reused: "call" while calling (cancel), "dial" while a call
/// comes in (accept, reject) and "rejected" (the cancel control as "Close"). Each control closes it with commit and
/// its `rcode`: -1 cancel, 1 accept, 0 reject.
class KringDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Button, btnCancel)
    ZELVO_CONTROL(ui::Button, btnAccept)
    ZELVO_CONTROL(ui::Button, btnReject)

    explicit KringDialog(QObject* owner = nullptr);

    void setState(const QString& name) { setCurrentState(name); }
    /// Opening a dialog that is open leaves it open where it is.
    void open(QQuickItem* owner, bool modal = false) override;
};

} // namespace broadcast
