#pragma once

#include "component/kit/MessageBox.h"
#include "platform/ui/BoxTimeout.h"

namespace component {

/// The shared message box. Its wait for an answer has the limit of a `ui::BoxTimeout`, after which it says
/// "progresstimeout".
class Alert : public component::MessageBox {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr base::Milliseconds progressTimeout = ui::BoxTimeout::Length;

    explicit Alert(QObject* owner = nullptr);

    void open(QQuickItem* owner, bool modal = false) override;
    void close(bool commit = false, const QVariant& data = {}) override;

private:
    ui::BoxTimeout timeout_{*btnClose(), *btnQuitFrame(), [this] { message(qtTrId("progresstimeout")); }};
};

} // namespace component
