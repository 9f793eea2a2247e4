#pragma once

#include "component/kit/Keyboard.h"

namespace component {

/// The form keyboard: it reports every change of its text, so that the opener's field follows the typing; it
/// bounds what its character keys type, masks the text of password fields, offers a page of digits for numeric
/// fields, and closes, keeping its text, at a press outside it.
class VirtualKeyboardGbl : public component::Keyboard {
    Q_OBJECT
    QML_ELEMENT
    /// The length at which character keys stop typing.
    ZELVO_PROPERTY(int, maxChars, 50)
    ZELVO_PROPERTY(bool, displayAsPassword, false)
public:
    explicit VirtualKeyboardGbl(QObject* owner = nullptr);

    /// What a tap on a form field does: opens a form keyboard over `owner`, at its size, for `field`, whose text then
    /// follows the typing. The keyboard ends with its close; listen to it for more.
    static VirtualKeyboardGbl* openFor(ui::TextField& field, QQuickItem& owner);

    /// What openers of a field do after opening: the text, the digits page, the bound and the mask of `field`.
    void serve(const ui::TextField& field);

protected:
    void init() override;
    bool mayType() const override { return textInput()->text().size() < maxChars(); }
    void textChangedByKey() override { report(); }

private:
    void report();
};

} // namespace component
