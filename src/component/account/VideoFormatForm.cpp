/*
 * Loads the saved low-power flag as a row index and writes the selected row back only on apply.
 * Until then a new selection changes nothing in the store.
 */
#include "component/account/VideoFormatForm.h"

#include "core/UserActivity.h"

namespace component {

VideoFormatForm::VideoFormatForm()
{
    videoFormatList()->setModel(&videoFormatArray_);
    connect(btnApply(), &ui::Button::clicked, this, &VideoFormatForm::videoFormatChangeHandler);
}

void VideoFormatForm::init()
{
    videoFormatArray_.assign(videoFormats());
    selectedFormatIndex(core::UserActivity::getInstance().getLowPower());
    videoFormatList()->selectedIndex(selectedFormatIndex());
}

void VideoFormatForm::videoFormatChangeHandler()
{
    const int index = videoFormatList()->selectedIndex();
    // An index that the list does not hold leaves the property and the saved flag untouched.
    if (!videoFormatArray_.holds(index))
        return;
    selectedFormatIndex(index);
    core::UserActivity::getInstance().saveLowPower(index);
}

VideoFormatDialog::VideoFormatDialog(QObject* owner) : Popup(owner)
{
    videoFormatForm();
    connect(btnClose(), &ui::Button::clicked, this, &VideoFormatDialog::closeDialog);
}

} // namespace component
