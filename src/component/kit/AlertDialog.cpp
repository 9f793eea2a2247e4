#include "component/kit/AlertDialog.h"

namespace component {

void AlertDialog::closing()
{
    if (!onCloseClicked_)
        return;
    emit onCloseClicked();
    onCloseClicked_();
}

} // namespace component
