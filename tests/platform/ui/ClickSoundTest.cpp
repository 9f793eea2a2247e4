/*
 * Taps controls on a stage and checks what the sound devices were asked to do. SoundDevices stands
 * in for the machine's outputs: it counts lookups and openings, keeps the last volume, and returns
 * the samples that would have been heard. One group of checks covers the chime's shape and the
 * release of the device, others when a click is silent, which ClickSound answers for a control,
 * and what happens with no output at all.
 */
#include "Screens.h"

#include "platform/ui/ClickSound.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/sound/SoundDevices.h"

#include <cmath>

using namespace std::chrono_literals;
using support::Stage;

namespace {

constexpr int Rate = support::SoundDevices::Format.sampleRate;
// Multiplied before dividing: in whole numbers, a length under 1000 ms divided first would come to
// 0.
constexpr qsizetype ChimeFrames = Rate * ui::ClickSound::Length.count() / 1000;

// Loudest absolute sample in the range. The range is cut off at the end of the list, so a count
// that reaches past it is fine, and a range with no samples gives 0.
double peak(const QList<double>& samples, qsizetype from, qsizetype count)
{
    double loudest = 0;
    for (qsizetype i = from; i < std::min(from + count, samples.size()); ++i)
        loudest = std::max(loudest, std::abs(samples[i]));
    return loudest;
}

/// Counts the warnings of any kind written while it lives.
class WarningCount {
public:
    // Qt takes a plain function as its message handler, so the count and the previous handler are
    // static. Only one of these may live at a time: a second would save count() itself as the
    // previous handler and call it without end.
    WarningCount() { previous = qInstallMessageHandler(count); }
    ~WarningCount() { qInstallMessageHandler(previous); }
    int value() const { return warnings; }

private:
    static void count(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            ++warnings;
        // Passed on, so the messages are still written as usual.
        previous(type, context, message);
    }
    static inline int warnings = 0;
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

TEST(ClickSound, ATapOnAButtonACheckBoxOrARowPlaysTheChimeOnceAndLetsTheDeviceGo)
{
    support::ManualClock clock;
    support::SoundDevices devices;
    Stage stage;
    uitest::Form form;
    ui::ClickSound click(&form);
    click.setOn(true);
    stage.show(form);
    EXPECT_EQ(devices.lookups(), 0) << "the sound back end waits for the first click";

    stage.tap("btnSave");
    ASSERT_EQ(devices.opened(), 1);
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);
    const QList<double> heard = devices.play(1000);
    // One second of sound gives exactly Rate samples, so sample positions below can be read as
    // frames.
    ASSERT_EQ(heard.size(), Rate);
    EXPECT_LT(std::abs(heard.first()), 0.01) << "it rises from silence";
    EXPECT_GT(peak(heard, 0, ChimeFrames / 4), 0.3);
    EXPECT_LT(peak(heard, ChimeFrames - 48, 48), 0.02) << "and dies away";
    EXPECT_EQ(peak(heard, ChimeFrames, Rate), 0) << "once, and silence after it";

    clock.advance(3s);
    // With the chime over and the time passed, no device is left open, while opened() keeps its
    // running total.
    EXPECT_EQ(devices.open(), 0);

    stage.tap("chkAgree");
    stage.tap("row1");
    // One opening for each tap, even with no time passing on the clock between the last two.
    EXPECT_EQ(devices.opened(), 3);
    EXPECT_GT(peak(devices.play(10), 0, Rate), 0.3) << "each tap plays the chime afresh";

    // A control that does not act does not click.
    form.setCurrentState("busy");
    form.btnSave()->click();
    EXPECT_EQ(devices.opened(), 3);
}

TEST(ClickSound, ASilentClickLoadsNothingAndAFollowedSettingIsAskedAtEachTap)
{
    support::SoundDevices devices;
    Stage stage;
    uitest::Form form;
    ui::ClickSound click(&form);
    stage.show(form);

    // Tapped before setOn() has been called at all: a ClickSound is silent until told otherwise.
    stage.tap("btnSave");
    click.setOn(false);
    stage.tap("btnSave");
    EXPECT_EQ(devices.lookups(), 0);

    bool on = false;
    // The function is asked again at each tap, so changing the variable is enough; nothing has to
    // tell the click about it.
    click.follow([&] { return on; });
    stage.tap("chkAgree");
    EXPECT_EQ(devices.lookups(), 0);
    on = true;
    stage.tap("chkAgree");
    EXPECT_EQ(devices.opened(), 1);
    // volume() follows the setting as well: 0.1 while it is on, 0 once it is off.
    EXPECT_DOUBLE_EQ(click.volume(), 0.1);
    on = false;
    stage.tap("chkAgree");
    EXPECT_EQ(devices.opened(), 1);
    EXPECT_EQ(click.volume(), 0);
}

TEST(ClickSound, TheNearestScreenWithAClickSoundsForScreensWithinItAndPopUpsOverIt)
{
    support::SoundDevices devices;
    Stage stage;
    uitest::Shell shell;
    ui::ClickSound outer(&shell);
    outer.volume(0.1);
    stage.show(shell);
    shell.setCurrentState("withForm");
    // The form only comes in with the state change, so the stage settles before a button in it is
    // tapped.
    stage.settle();

    stage.tap("btnSave");
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1) << "the form has none of its own";

    uitest::Picker picker;
    picker.open(shell.formPart());
    stage.tap("btnPick");
    EXPECT_EQ(devices.opened(), 2) << "a pop-up clicks with what it opens over";

    // From here the form has a click of its own, and the shell's is no longer heard for it. The
    // total rising by just one per tap shows that the two never sound together.
    ui::ClickSound inner(shell.formPart());
    inner.volume(0.5);
    stage.tap("btnSave");
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.5);
    EXPECT_EQ(devices.opened(), 3);

    // A control may carry a click of its own, heard in place of its screen's.
    ui::ClickSound own(shell.formPart()->btnSave());
    own.volume(0.3);
    stage.tap("btnSave");
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.3);
    EXPECT_EQ(devices.opened(), 4);
}

TEST(ClickSound, OnAMachineWithoutASoundOutputATapIsQuiet)
{
    // No SoundDevices here, so the first taps meet whatever the machine really has.
    Stage stage;
    uitest::Form form;
    ui::ClickSound click(&form);
    click.setOn(true);
    stage.show(form);
    {
        // This machine's own devices when it has none; then one that says so.
        const WarningCount warnings;
        stage.tap("btnSave");
        // A second tap, in case trouble is only reported once the first has been tried.
        stage.tap("btnSave");
        EXPECT_EQ(warnings.value(), 0);
    }
    support::SoundDevices none(false);
    stage.tap("btnSave");
    // The tap did look for an output, so the silence comes from finding none and not from the
    // click being off.
    EXPECT_GT(none.lookups(), 0);
    EXPECT_EQ(none.opened(), 0);
}
