#pragma once

#include "platform/ui/TimeoutBox.h"

namespace broadcast {

/// The camera module's message box, in the camera module's own words.
class Alert : public ui::TimeoutBox {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Alert(QObject* owner = nullptr);
};

} // namespace broadcast
