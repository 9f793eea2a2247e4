/*
 * Emits `requested` before asking the event loop to exit, so directly connected listeners run
 * first.
 */
#include "platform/ui/Exit.h"

#include <QCoreApplication>

namespace ui {

Exit& Exit::notifier()
{
    static Exit* exit = nullptr;
    if (!exit)
        exit = new Exit;
    return *exit;
}

void Exit::quit()
{
    emit notifier().requested();
    QCoreApplication::exit(0);
}

} // namespace ui
