// The message boxes and the keyboards.

#include "gallery/Scene.h"

#include "component/kit/Alert.h"
#include "component/kit/AlertDialog.h"
#include "component/kit/VirtualKeyboard.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "gallery/LookSheet.h"

using component::Alert;
using component::AlertDialog;
using component::VirtualKeyboard;
using component::VirtualKeyboardGbl;
using gallery::Context;

namespace {

// Works for both kinds of box, as they share these members. Each caller says whether the indicator
// and the close button are shown, so a scene does not rely on the box's own starting state.
template <class Box>
Box& openBox(Context& scene, const QString& message, bool busy, bool closable)
{
    auto& box = scene.make<Box>();
    box.open(&scene.owner());
    box.message(message);
    box.progressIndicator()->show(busy);
    box.btnClose()->show(closable);
    return box;
}

// Neither the indicator nor the close button is shown, which leaves the quit buttons as the only
// way to answer.
template <class Box>
void askToQuit(Context& scene)
{
    auto& box = openBox<Box>(scene, qtTrId("quitconfirmation"), false, false);
    box.btnQuitFrame()->show(true);
}

// The keyboard is made with new and given the owner, not held in a local, so the returned
// reference stays valid for the calls that scenes chain onto it.
template <class Keys>
Keys& openKeyboard(Context& scene, const QString& text)
{
    auto* keyboard = new Keys(&scene.owner());
    keyboard->open(&scene.owner());
    keyboard->textInput()->text(text);
    scene.settle();
    return *keyboard;
}

// Takes the common base type, so both keyboards can be used. The mode button is pressed once,
// which counts on a freshly opened keyboard, and the letters then go one at a time through the key
// handler: "zhong" makes five calls, as five key presses would.
void compose(component::Keyboard& keyboard, const QString& letters)
{
    keyboard.enchButtonClick();
    for (const QChar letter : letters)
        keyboard.handleButtonClick(letter);
}

} // namespace

ZELVO_SCENE("Alert.busy", [](Context& scene) { openBox<Alert>(scene, qtTrId("pleasewait"), true, false); });

ZELVO_SCENE("Alert.close", [](Context& scene) {
    openBox<Alert>(scene, "Your subscription to <b>Sports Plus</b> ends on 31 March. Renew it in the account page.",
                   false, true);
});

// Twelve numbered sentences joined by spaces give one long paragraph without line breaks, so the
// box has to wrap and fit it by itself.
ZELVO_SCENE("Alert.long", [](Context& scene) {
    QStringList notice;
    for (int part = 1; part <= 12; ++part)
        notice << QStringLiteral("Part %1 of the terms: the service may change its channels and plans with notice.")
                      .arg(part);
    openBox<Alert>(scene, notice.join(' '), false, true);
});

ZELVO_SCENE("Alert.quit", [](Context& scene) { askToQuit<Alert>(scene); });

ZELVO_SCENE("Alert.timedout", [](Context& scene) {
    openBox<Alert>(scene, qtTrId("pleasewait"), true, false);
    // Advances by the box's own timeout constant, so the scene still reaches the timeout if that
    // value is changed.
    scene.advance(Alert::progressTimeout);
});

ZELVO_SCENE("AlertDialog", [](Context& scene) {
    openBox<AlertDialog>(scene, "You have been logged out because your account was used on another device.", false,
                         true);
});

ZELVO_SCENE("AlertDialog.quit", [](Context& scene) { askToQuit<AlertDialog>(scene); });

ZELVO_SCENE("VirtualKeyboard.letters",
            [](Context& scene) { openKeyboard<VirtualKeyboard>(scene, "See you at the match 👋"); });

ZELVO_SCENE("VirtualKeyboard.symbols",
            [](Context& scene) { openKeyboard<VirtualKeyboard>(scene, "Kick-off at 20:45").symbolButtonClick(); });

ZELVO_SCENE("VirtualKeyboard.uppercase",
            [](Context& scene) { openKeyboard<VirtualKeyboard>(scene, "").shiftButtonClick(); });

// The field already holds finished Chinese text when the composing starts, so the scene shows both
// the old text and the letters of the next word.
ZELVO_SCENE("VirtualKeyboard.pinyin", [](Context& scene) {
    compose(openKeyboard<VirtualKeyboard>(scene, QString::fromUtf8("我在看")), "zhong");
});

ZELVO_SCENE("VirtualKeyboardGbl.letters",
            [](Context& scene) { openKeyboard<VirtualKeyboardGbl>(scene, "viewer@example.com"); });

// The symbol button is pressed twice, one step further than in the same scene of the other
// keyboard.
ZELVO_SCENE("VirtualKeyboardGbl.symbols", [](Context& scene) {
    auto& keyboard = openKeyboard<VirtualKeyboardGbl>(scene, "viewer@");
    keyboard.symbolButtonClick();
    keyboard.symbolButtonClick();
});

ZELVO_SCENE("VirtualKeyboardGbl.numeric", [](Context& scene) {
    auto& keyboard = openKeyboard<VirtualKeyboardGbl>(scene, "0612");
    // The state is entered by name, without a key press.
    keyboard.setCurrentState("number");
});

// Masking is switched on after the text is in place, so the scene covers hiding text that is
// already there.
ZELVO_SCENE("VirtualKeyboardGbl.masked", [](Context& scene) {
    auto& keyboard = openKeyboard<VirtualKeyboardGbl>(scene, "secret12");
    keyboard.displayAsPassword(true);
});

ZELVO_SCENE("VirtualKeyboardGbl.pinyin",
            [](Context& scene) { compose(openKeyboard<VirtualKeyboardGbl>(scene, ""), "bei"); });

// The sheet is a plain item: it is placed in the owner and sized to cover it, not opened like the
// boxes.
ZELVO_SCENE("LookSheet", [](Context& scene) {
    auto& sheet = scene.make<gallery::LookSheet>();
    sheet.setParentItem(&scene.owner());
    sheet.setSize(scene.owner().size());
});
