#include "broadcast/component/Alert.h"

#include "broadcast/manager/LanguageManager.h"
#include "platform/ui/Exit.h"

namespace broadcast {

Alert::Alert(QObject* owner) : ui::Popup(owner)
{
    btnClose()->label("Close");
    btnOkQuit()->label("OK");
    btnCancelQuit()->label("Cancel");
    btnClose()->show(false);
    btnQuitFrame()->show(false);
    connect(&timeOut_, &base::Timer::ticked, this, &Alert::timedOut);
    connect(btnClose(), &ui::Button::clicked, this, [this] { close(true); });
    connect(btnOkQuit(), &ui::Button::clicked, this, [] { ui::Exit::quit(); });
    connect(btnCancelQuit(), &ui::Button::clicked, this, [this] {
        btnQuitFrame()->show(false);
        close(true);
    });
}

void Alert::open(QQuickItem* owner, bool modal)
{
    timeOut_.start();
    ui::Popup::open(owner, modal);
}

void Alert::close(bool commit, const QVariant& data)
{
    timeOut_.stop();
    ui::Popup::close(commit, data);
}

void Alert::timedOut()
{
    if (btnClose()->visible() || btnQuitFrame()->visible())
        return;
    message()->text(LanguageManager::instance().getTranslation("progresstimeout"));
    btnClose()->show(true);
}

} // namespace broadcast
