#include "component/kit/AlertDialog.h"

namespace component {

void AlertDialog::closing()
{
    if (!onCloseClicked_)
        return;
    emit onCloseClicked();
    // A copy: the callback may open the dialog again with a callback of its own, which replaces this one.
    const std::function<void()> callback = onCloseClicked_;
    callback();
}

} // namespace component
