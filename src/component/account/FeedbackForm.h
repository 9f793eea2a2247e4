#pragma once

#include "component/kit/OwnClickSound.h"
#include "platform/ui/Place.h"
#include "platform/ui/Popup.h"

namespace component {

/// The feedback page: its one state "feedback" adds the second group of texts after `accountProgressIndicator`.
class FeedbackForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, accountProgressIndicator)
    ZELVO_CONTROL(ui::Control, feedbackDetails)

    FeedbackForm()
    {
        feedbackDetails()->show(false);
        defineStates(
            {{"feedback", {{feedbackDetails(), "visible", true}, {feedbackDetails(), "includeInLayout", true}}}});
    }
};

/// The feedback pop-up over the main view: the feedback texts and a close picture.
class FeedbackDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PART(component::FeedbackForm, feedbackForm)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit FeedbackDialog(QObject* owner = nullptr) : Popup(owner)
    {
        feedbackForm();
        connect(btnClose(), &ui::Button::clicked, this, &FeedbackDialog::closeDialog);
    }

    void closeDialog() { close(false); }

private:
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
