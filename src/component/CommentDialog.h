#pragma once

#include "platform/ui/Popup.h"

namespace component {

/// A pop-up that takes a comment: its submit closes it with commit and {comment}, its cancel without.
class CommentDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::TextField, comment)
    ZELVO_CONTROL(ui::Button, btnSubmit)
    ZELVO_CONTROL(ui::Button, btnCancel)

    explicit CommentDialog(QObject* owner = nullptr);
};

} // namespace component
