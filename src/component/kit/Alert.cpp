#include "component/kit/Alert.h"

namespace component {

Alert::Alert(QObject* owner) : MessageBox(owner)
{
    connect(&timeout_, &base::Timer::ticked, this, &Alert::timedOut);
}

void Alert::open(QQuickItem* owner, bool modal)
{
    timeout_.start();
    MessageBox::open(owner, modal);
}

void Alert::close(bool commit, const QVariant& data)
{
    timeout_.stop();
    MessageBox::close(commit, data);
}

void Alert::timedOut()
{
    if (btnQuitFrame()->visible() || btnClose()->visible())
        return;
    message(qtTrId("progresstimeout"));
    btnClose()->show(true);
}

} // namespace component
