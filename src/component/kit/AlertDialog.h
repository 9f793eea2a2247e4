#pragma once

#include "component/kit/MessageBox.h"

#include <functional>

namespace component {

/// The message box whose close and quit controls are tappable texts, which runs its opener's close callback and
/// has no time-out. The callback stays for every later opening until an opener replaces it.
class AlertDialog : public component::MessageBox {
    Q_OBJECT
    QML_ELEMENT
public:
    using MessageBox::MessageBox;

    void setOnCloseClicked(std::function<void()> callback) { onCloseClicked_ = std::move(callback); }

signals:
    /// Before the callback, at the close control and the quit row's Cancel, while a callback is set.
    void onCloseClicked();

protected:
    void closing() override;

private:
    std::function<void()> onCloseClicked_;
};

} // namespace component
