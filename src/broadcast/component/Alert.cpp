/*
 * Sets fixed English button labels, while the timeout text comes from LanguageManager through a
 * function given to the base.
 */
#include "broadcast/component/Alert.h"

#include "broadcast/manager/LanguageManager.h"

namespace broadcast {

Alert::Alert(QObject* owner)
    : ui::TimeoutBox(owner, [] { return LanguageManager::instance().getTranslation("progresstimeout"); })
{
    btnClose()->label("Close");
    btnOkQuit()->label("OK");
    btnCancelQuit()->label("Cancel");
}

} // namespace broadcast
