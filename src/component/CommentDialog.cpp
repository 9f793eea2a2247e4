/*
 * Collects one comment: activating the field opens the on-screen keyboard for it, and either
 * button closes the pop-up with its result.
 */
#include "component/CommentDialog.h"

#include "component/kit/VirtualKeyboardGbl.h"

namespace component {

CommentDialog::CommentDialog(QObject* owner) : ui::Popup(owner)
{
    comment()->prompt(qtTrId("writecomment"));
    btnSubmit()->label(qtTrId("submit"));
    btnCancel()->label(qtTrId("kit_cancel"));
    connect(comment(), &ui::TextField::activated, this, [this] {
        VirtualKeyboardGbl* keyboard = VirtualKeyboardGbl::openFor(*comment(), *this);
        keyboard->maxChars(500);
    });
    connect(btnSubmit(), &ui::Button::clicked, this, [this] {
        // The text is passed on as it stands, so the receiver also gets an empty comment with
        // commit.
        close(true, QVariantMap{{"comment", comment()->text()}});
    });
    connect(btnCancel(), &ui::Button::clicked, this, [this] { close(false); });
}

} // namespace component
