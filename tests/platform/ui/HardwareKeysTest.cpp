/*
 * Presses keys on a stage and records who gets them. Watches write to a shared list in the order
 * they are called, and a filter on the window records the keys that were not kept from it.
 * Comparing the two lists shows the order of the watches, whether a press was prevented, and what
 * happens when watches come and go during a press. The last test covers the watch for full-screen
 * screens, which acts on Back and Home itself.
 */
#include "platform/ui/HardwareKeys.h"
#include "platform/ui/Exit.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QKeyEvent>

using support::Stage;
using ui::HardwareKeys;

namespace {

/// The keys pressed that the window itself gets: those no watch kept from their default action.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWindow& window) { window.installEventFilter(this); }
    QList<int> pressed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Control is left out because Ctrl+Q, which stands for Home here, also presses Control
        // itself.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Control)
            pressed.append(static_cast<QKeyEvent*>(event)->key());
        // Only looks on: the event continues to the window.
        return false;
    }
};

// The stage is declared before the window filter, which is built from the stage's window. Watches
// write into the fixture's list, so they must not outlive it; the tests hold them as locals.
class Keys : public testing::Test {
protected:
    /// A watch that writes its name and the key down at each press, and prevents the keys in `taken`.
    std::unique_ptr<HardwareKeys> watch(const QString& name, const QList<HardwareKeys::Key>& taken = {})
    {
        // The name and the keys are captured by value, since the watch is called long after this
        // function has returned.
        return std::make_unique<HardwareKeys>(nullptr, [this, name, taken](HardwareKeys::Key key) {
            seen.append(name + ":" + QString::number(int(key)));
            // True keeps the key from the window; it does not stop the other watches from being
            // called.
            return taken.contains(key);
        });
    }

    Stage stage;
    WindowKeys window{stage.window()};
    QStringList seen;
};

TEST_F(Keys, EveryWatchSeesEachPressOldestFirstAndAnyOfThemKeepsItFromTheWindow)
{
    const auto main = watch("main", {HardwareKeys::Key::Back});
    const auto over = watch("over", {HardwareKeys::Key::Menu});

    stage.press(Qt::Key_Menu);
    EXPECT_EQ(seen, QStringList({"main:2", "over:2"})) << "the newer watch taking Menu keeps it from nobody";
    EXPECT_TRUE(window.pressed.isEmpty());

    seen.clear();
    stage.press(Qt::Key_Escape);
    stage.press(Qt::Key_Q, Qt::ControlModifier);
    // The numbers are the values of Key: Escape arrives as Back (0), Ctrl+Q as Home (1), and Menu
    // is 2.
    EXPECT_EQ(seen, QStringList({"main:0", "over:0", "main:1", "over:1"}));
    EXPECT_EQ(window.pressed, QList<int>{Qt::Key_Q}) << "Home, which nobody takes, goes on to the window";

    seen.clear();
    stage.press(Qt::Key_A);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(window.pressed, QList<int>({Qt::Key_Q, Qt::Key_A}));
}

TEST_F(Keys, AWatchEndedDuringAPressMissesItsRestAndOneMadeDuringItWaitsForTheNext)
{
    std::unique_ptr<HardwareKeys> later;
    std::unique_ptr<HardwareKeys> over;
    // Ends one watch and makes another from inside a press, while the watches are being gone
    // through.
    const HardwareKeys main(nullptr, [&](HardwareKeys::Key) {
        seen.append("main");
        over.reset();
        if (!later)
            later = watch("later");
        return false;
    });
    // Made after the main watch, so its turn comes later and it can be ended before it is reached.
    over = watch("over");

    stage.press(Qt::Key_Menu);
    EXPECT_EQ(seen, QStringList({"main"}));
    stage.press(Qt::Key_Menu);
    // The watch made during the first press hears only the second.
    EXPECT_EQ(seen, QStringList({"main", "main", "later:2"}));
}

TEST_F(Keys, AFullScreenScreenGoesBackOnceAfterThePressAndHomeLeaves)
{
    const auto main = watch("main");
    for (const auto backDefault : {HardwareKeys::BackDefault::Prevented, HardwareKeys::BackDefault::Kept}) {
        QObject screen;
        int backs = 0;
        HardwareKeys::forFullScreen(
            &screen,
            [&] {
                // Written to the same list as the watches, so its place shows that going back
                // waits until they have all been called.
                seen.append("back");
                ++backs;
            },
            backDefault);
        seen.clear();
        window.pressed.clear();

        stage.press(Qt::Key_Menu);
        EXPECT_TRUE(window.pressed.isEmpty()) << "Menu is swallowed";
        stage.press(Qt::Key_Escape);
        EXPECT_EQ(seen, QStringList({"main:2", "main:0", "back"})) << "after every watch has had the press";
        // Kept lets Escape through to the window as well; Prevented holds it back. Going back
        // happens either way.
        EXPECT_EQ(window.pressed.size(), backDefault == HardwareKeys::BackDefault::Kept ? 1 : 0);
        stage.press(Qt::Key_Escape);
        EXPECT_EQ(backs, 1) << "Back ends the screen's watch";
        EXPECT_EQ(seen.last(), "main:0");
    }

    QObject screen;
    HardwareKeys::forFullScreen(&screen, [] {});
    // The spy must be listening before the press, or the request to exit would go unseen.
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    stage.press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exits.size(), 1);
}

} // namespace
