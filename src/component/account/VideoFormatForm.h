#pragma once

#include "component/account/Choice.h"
#include "component/kit/OwnClickSound.h"
#include "platform/ui/Place.h"
#include "platform/ui/Popup.h"

namespace component {

/// The video-format page: "High" or "Low", the low-power flag, saved by its apply button. Its twin, the
/// video-format dialog, holds one.
class VideoFormatForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(int, selectedFormatIndex, 0)
public:
    ZELVO_CONTROL(ui::ListControl, videoFormatList)
    ZELVO_CONTROL(ui::Button, btnApply)

    VideoFormatForm();

    void init();
    void videoFormatChangeHandler();

    const base::ObservableList<Choice>& videoFormatArray() const { return videoFormatArray_; }

protected:
    void completed() override { init(); }

private:
    base::ObservableList<Choice> videoFormatArray_;
};

/// The video-format dialog over the main view: the page's choice and a close picture.
class VideoFormatDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PART(component::VideoFormatForm, videoFormatForm)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit VideoFormatDialog(QObject* owner = nullptr);

    void closeDialog() { close(false); }

private:
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
