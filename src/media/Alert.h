#pragma once

#include "platform/ui/TimeoutBox.h"

namespace media {

/// The main player's own message box over its video area.
class Alert : public ui::TimeoutBox {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Alert(QObject* owner = nullptr);
    /// Closes with commit and the data `replay` 1.
    void replayClose();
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
