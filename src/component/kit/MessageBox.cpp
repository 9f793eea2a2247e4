/*
 * Starts the box with busy indicator and quit row hidden, and has both Close and Cancel run the
 * closing() hook before the popup closes with commit true.
 */
#include "component/kit/MessageBox.h"

#include "platform/ui/Exit.h"

namespace component {

MessageBox::MessageBox(QObject* owner) : Popup(owner)
{
    progressIndicator()->show(false);
    btnQuitFrame()->show(false);
    connect(btnClose(), &ui::Button::clicked, this, [this] {
        closing();
        close(true);
    });
    connect(btnCancelQuit(), &ui::Button::clicked, this, [this] {
        btnQuitFrame()->show(false);
        closing();
        close(true);
    });
    connect(btnOkQuit(), &ui::Button::clicked, this, &ui::Exit::quit);
}

} // namespace component
