#pragma once

#include "component/kit/MessageBox.h"
#include "platform/base/Timer.h"

namespace component {

/// The shared message box. Every opening starts a 20-second time-out: a box that still offers no way out then says
/// "progresstimeout" and shows its close button, which ends the wait for an answer that never comes.
class Alert : public component::MessageBox {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr base::Milliseconds progressTimeout = 20s;

    explicit Alert(QObject* owner = nullptr);

    void open(QQuickItem* owner, bool modal = false) override;
    void close(bool commit = false, const QVariant& data = {}) override;

private:
    void timedOut();

    base::Timer timeout_{progressTimeout, base::Timer::Once};
};

} // namespace component
