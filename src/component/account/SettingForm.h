#pragma once

#include "component/account/Choice.h"
#include "component/account/Slider.h"
#include "platform/ui/Screen.h"

namespace component {

/// The settings page: text and icon size, the click sound, the language and the video format. Each change takes
/// effect and is saved at once.
class SettingForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(int, selectedAudioIndex, 0)
    ZELVO_PROPERTY(int, selectedLangIndex, -1)
    ZELVO_PROPERTY(int, selectedFormatIndex, 0)
public:
    static constexpr int smallestFont = 12, largestFont = 32;
    static constexpr int smallestIcon = 40, largestIcon = 96;

    ZELVO_CONTROL(component::Slider, fontSize)
    ZELVO_CONTROL(component::Slider, iconSize)
    ZELVO_CONTROL(ui::CheckBox, audioClickSettingList)
    ZELVO_CONTROL(ui::ListControl, languageList)
    ZELVO_CONTROL(ui::ListControl, videoFormatList)

    SettingForm();

    /// Reads the saved choices into the controls; the page does it when it is first shown.
    void init();

    const base::ObservableList<Choice>& videoFormatArray() const { return videoFormatArray_; }

protected:
    void completed() override { init(); }

private:
    void onChangeFontSize();
    void onChangeIconSize();
    void onChangeAudioClick();
    void onChangeLanguage(int index);
    void onChangeVideoFormat(int index);

    base::ObservableList<Choice> videoFormatArray_;
};

} // namespace component
