/*
 * Ties a pop-up to a time limit: open() starts the limit and close() stops it, each before the
 * base class acts. The message text is fetched only when the limit's callback runs.
 */
#include "platform/ui/TimeoutBox.h"

#include "platform/ui/Exit.h"

namespace ui {

TimeoutBox::TimeoutBox(QObject* owner, std::function<QString()> timedOutText)
    : Popup(owner), timeOut_(*btnClose(), *btnQuitFrame(),
                             [this, timedOutText = std::move(timedOutText)] { message()->text(timedOutText()); })
{
    btnClose()->show(false);
    btnQuitFrame()->show(false);
    connect(btnClose(), &ui::Button::clicked, this, [this] { close(true); });
    connect(btnOkQuit(), &ui::Button::clicked, this, [] { Exit::quit(); });
    connect(btnCancelQuit(), &ui::Button::clicked, this, [this] {
        // Hidden again before closing, so the quit row does not linger into the next opening.
        btnQuitFrame()->show(false);
        close(true);
    });
}

void TimeoutBox::open(QQuickItem* owner, bool modal)
{
    timeOut_.start();
    Popup::open(owner, modal);
}

void TimeoutBox::close(bool commit, const QVariant& data)
{
    timeOut_.stop();
    Popup::close(commit, data);
}

} // namespace ui
