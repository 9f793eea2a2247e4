#include "media/Alert.h"

#include "platform/ui/Exit.h"

namespace media {

Alert::Alert(QObject* owner) : ui::Popup(owner)
{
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

void Alert::replayClose()
{
    close(true, QVariantMap{{"replay", 1}});
}

void Alert::timedOut()
{
    if (btnClose()->visible() || btnQuitFrame()->visible())
        return;
    message()->text(qtTrId("progresstimeout"));
    btnClose()->show(true);
}

ReplayAlert::ReplayAlert(QObject* owner) : ui::Popup(owner)
{
    connect(btnReplay(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"replay", 1}}); });
    connect(btnNoReplay(), &ui::Button::clicked, this, [this] { close(true, QVariantMap{{"replay", 0}}); });
}

} // namespace media
