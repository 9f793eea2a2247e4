#pragma once

#include "component/kit/OwnClickSound.h"
#include "platform/ui/Place.h"
#include "platform/ui/Popup.h"

namespace component {

/// The language page: a choice of the offered languages, applied by a tap on its apply text, which also repeats
/// the application's start call. Its twin, the language dialog, holds one and announces the apply instead.
class LanguageForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(int, selectedLangIndex, -1)
public:
    ZELVO_CONTROL(ui::ListControl, languageList)
    ZELVO_CONTROL(ui::Button, btnApply)

    LanguageForm();

    /// Takes the saved language as the selection; done when the page is first shown.
    void init();
    void changeLanguage();

    /// In the dialog the apply only announces itself: its opener rebuilds the user menu and repeats the start.
    void serveDialog() { inDialog_ = true; }

signals:
    void applied();

protected:
    void completed() override { init(); }

private:
    bool inDialog_ = false;
};

/// The language dialog over the main view: the language page's choice and a close picture.
class LanguageDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PART(component::LanguageForm, languageForm)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit LanguageDialog(QObject* owner = nullptr);

    void closeDialog() { close(false); }

signals:
    /// After every apply; the dialog stays open.
    void ChangeLanguageCompleted();

private:
    kit::OwnClickSound clickSound_{this};
};

} // namespace component
