/*
 * Exercises the control bar, the resolution panel and the advert ticker on their own, with no
 * controller behind them. Taps go in through the stage and state changes through the C++
 * accessors; the results come back through signal spies, getters or the QML items. The looks test
 * settles the stage after each change from code, before it reads the items. The ticker runs on a
 * manual clock, so its progress depends on the time the test advances.
 */
#include "component/Ads.h"
#include "component/PlayerControl.h"
#include "component/Setting.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QQmlProperty>

using component::Ads;
using component::PlayerControl;
using component::Setting;
using support::Stage;

TEST(ControlBar, ItsPanelTogglesAreExclusiveOnTaps)
{
    Stage stage;
    PlayerControl bar;
    stage.show(bar);

    stage.tap("btnChannel");
    EXPECT_TRUE(bar.btnChannel()->selected());
    stage.tap("btnChat");
    EXPECT_TRUE(bar.btnChat()->selected());
    EXPECT_FALSE(bar.btnChannel()->selected()) << "the tap that selects one clears the others";
    // A second tap on the selected toggle clears it, so the group may end with no selection at
    // all, unlike radio buttons.
    stage.tap("btnChat");
    for (ui::Button* toggle : bar.toggles())
        EXPECT_FALSE(toggle->selected()) << toggle->objectName().toStdString();

    // Selections from code change that toggle alone.
    bar.btnSchedule()->selected(true);
    bar.btnUser()->selected(true);
    // Two toggles are now selected at once: exclusivity belongs to the tap, so code that wants a
    // single selection has to clear the others itself.
    EXPECT_TRUE(bar.btnSchedule()->selected());

    QSignalSpy plays(bar.btnPlay(), &ui::Button::clicked);
    stage.tap("btnPlay");
    EXPECT_EQ(plays.size(), 1);
    EXPECT_FALSE(stage.showing("btnPause")) << "pause shows only once something plays";
}

TEST(ControlBar, CutsTheResolutionNameFormatsTheDataTipAndStops)
{
    PlayerControl bar;
    QSignalSpy names(&bar, &PlayerControl::resNameChanged);
    bar.resName("1080p");
    // The getter returns a cut name: "1080p" reads back as "1080" while "720p" stays whole, so its
    // result may differ from the name that was set.
    EXPECT_EQ(bar.resName(), "1080");
    bar.resName("720p");
    EXPECT_EQ(bar.resName(), "720p");
    bar.resName("720p");
    EXPECT_EQ(names.size(), 2) << "the same value notifies nothing";

    // The form is hours:minutes.seconds, with fractions dropped and not rounded: 59.99 gives 59
    // seconds, and 3725.9 gives 1 h, 2 min, 5 s. Hours may outgrow two digits, as 360000 / 3600 =
    // 100 shows.
    const std::pair<double, const char*> tips[] = {
        {59.99, "00:00.59"}, {125.8, "00:02.05"}, {3600 + 125.9, "01:02.05"}, {360000, "100:00.00"}, {0, "00:00.00"}};
    for (const auto& [seconds, text] : tips)
        EXPECT_EQ(bar.seekBar()->formatFunction(seconds), text) << seconds;

    // A drag reports its start, and its end with the value the controller cuts to whole seconds.
    QSignalSpy ends(bar.seekBar(), &component::SeekBar::changeEnd);
    bar.seekBar()->maximum(5400);
    bar.seekBar()->dragStart();
    bar.seekBar()->dragEnd(125.8);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_DOUBLE_EQ(ends[0][0].toDouble(), 125.8);

    EXPECT_FALSE(bar.seekbarFrame()->visible());
    bar.mode(2);
    EXPECT_TRUE(bar.seekbarFrame()->visible()) << "the seek area serves video on demand";
    // Both flags are raised and the mode is still 2, so the cleared values after stop() are its
    // own doing and not defaults.
    bar.isPlay(true);
    bar.isPause(true);
    bar.stop();
    EXPECT_FALSE(bar.isPlay());
    EXPECT_FALSE(bar.isPause());
    EXPECT_EQ(bar.mode(), 0);
}

TEST(ControlBar, ItsLooksShowTheirStates)
{
    Stage stage;
    PlayerControl bar;
    stage.show(bar);
    QQuickItem* channel = stage.find("btnChannel");
    QQuickItem* stop = stage.find("btnStop");
    ASSERT_TRUE(channel && stop);
    // A property the item lacks reads as an invalid variant, which converts to false or 0. The
    // checks for true or a non-zero number therefore also prove that the property exists.
    const auto read = [](QQuickItem* look, const char* name) { return QQmlProperty::read(look, name); };

    EXPECT_EQ(read(channel, "state").toString(), "up");
    bar.btnChannel()->enabled(false);
    stage.settle();
    EXPECT_EQ(read(channel, "state").toString(), "disabled");
    EXPECT_DOUBLE_EQ(read(channel, "gradientOpacity").toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(channel->opacity(), 0.5);
    EXPECT_TRUE(read(channel, "highlightStrokeShown").toBool());
    EXPECT_FALSE(read(channel, "downStrokesShown").toBool());

    // The button is still disabled here: code can select a disabled toggle, and the two conditions
    // give a combined state of their own.
    bar.btnChannel()->selected(true);
    stage.settle();
    EXPECT_EQ(read(channel, "state").toString(), "disabledAndSelected");
    EXPECT_DOUBLE_EQ(read(channel, "gradientOpacity").toDouble(), 0.7);
    EXPECT_TRUE(read(channel, "downStrokesShown").toBool());
    EXPECT_TRUE(read(channel, "downStrokesMade").toBool());

    // The two looks dim in different places: the toggle lowers the opacity of its whole item, the
    // push button that of its content.
    bar.btnStop()->enabled(false);
    stage.settle();
    EXPECT_DOUBLE_EQ(read(stop, "gradientOpacity").toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(read(stop, "contentOpacity").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(stop->opacity(), 1) << "the push look itself is not dimmed";

    // Every button is a touch target of 48 px or more.
    for (const char* name : {"btnPlay", "btnStop", "btnChannel", "btnSetting", "btnContentDetail"}) {
        EXPECT_GE(stage.find(name)->width(), 48) << name;
        EXPECT_GE(stage.find(name)->height(), 48) << name;
    }
}

namespace {

std::shared_ptr<model::Res> res(const char* name, int available)
{
    json::Value source = {{"res_name", name}, {"available", available}};
    return std::make_shared<model::Res>(&source);
}

} // namespace

TEST(ResolutionPanel, ForwardsTheViewersChoicesOnly)
{
    Stage stage;
    Setting panel;
    stage.show(panel);
    QSignalSpy chosen(&panel, &Setting::changeResolution);
    QSignalSpy toggled(&panel, &Setting::autoResToggle);
    EXPECT_EQ(panel.transOption()->selectedIndex(), 0);
    EXPECT_TRUE(panel.autoOn());

    panel.setResolutions({res("360p", 1), res("480p", 0), res("720p", 1)});
    panel.resOption()->selectedIndex(0); // marked by the controller: no switch
    stage.settle();
    stage.tapAt(stage.find("res1")->mapToScene({20, 10}).toPoint());
    EXPECT_EQ(panel.resOption()->selectedIndex(), 0) << "a row that cannot be played is not chosen";
    stage.tap("res0");
    // One check covers three steps: the selection from code, the refused row and the tap on the
    // marked row. None of them may reach the controller as a switch.
    EXPECT_TRUE(chosen.empty()) << "choosing the marked row changes nothing";
    stage.tap("res2");
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(stage.find("res2")->findChild<QQuickItem*>("resName")->property("color").value<QColor>(),
              QColor(255, 0, 0));

    stage.tap("trans1");
    EXPECT_EQ(panel.transOption()->selectedIndex(), 1);
    // The count stays at 1, so a choice in the other option list is not reported as a change of
    // resolution.
    EXPECT_EQ(chosen.size(), 1);

    // The switch starts on, so the first tap reports false and the second true, which brings it
    // back to where it began.
    stage.tap("isAuto");
    stage.tap("isAuto");
    ASSERT_EQ(toggled.size(), 2);
    EXPECT_FALSE(toggled[0][0].toBool());
    EXPECT_TRUE(toggled[1][0].toBool());
    EXPECT_TRUE(panel.autoOn());
}

TEST(AdvertTicker, PassesEveryFortySecondsUntilAnEmptyText)
{
    support::ManualClock clock;
    Stage stage({1280, 60});
    Ads ads;
    stage.show(ads);
    QSignalSpy taps(&ads, &Ads::clicked);
    auto& move = *ads.moveNewsTicker();

    ads.onNewAds({});
    EXPECT_FALSE(move.running());
    ads.onNewAds("Tonight: the final, live from the harbour");
    clock.advance(20s);
    // 20 s of a 40 s pass is 0.5. After the restart below, 39 s gives 0.975, and 2 s more wrap
    // into the next pass at 1 / 40 = 0.025.
    EXPECT_NEAR(move.progress(), 0.5, 0.01);
    ads.onNewAds("A short one");
    EXPECT_EQ(move.progress(), 0) << "a new text starts the pass again";
    EXPECT_EQ(ads.newsTicker()->text(), "A short one");
    clock.advance(39s);
    EXPECT_GT(move.progress(), 0.95);
    clock.advance(2s);
    EXPECT_TRUE(move.running()) << "the next pass follows at once";
    EXPECT_LT(move.progress(), 0.1);

    stage.tapAt({640, 30});
    EXPECT_EQ(taps.size(), 1);

    ads.onNewAds({});
    EXPECT_FALSE(move.running());
    EXPECT_TRUE(ads.newsTicker()->text().isEmpty());
    // 80 s is the length of two passes, enough for a leftover repeat to show itself.
    clock.advance(80s);
    EXPECT_FALSE(move.running()) << "a stopped pass starts no other";
}
