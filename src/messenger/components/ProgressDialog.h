#pragma once

#include "platform/ui/Popup.h"

namespace messenger {

/// The messenger's busy pop-up: a message and a busy indicator over the main view, which the viewer may close
/// when a wait never ends.
class ProgressDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PROPERTY(QString, message)
    ZELVO_PROPERTY(bool, indeterminate, true)
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit ProgressDialog(QObject* owner = nullptr);
};

} // namespace messenger
