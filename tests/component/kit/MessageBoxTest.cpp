/*
 * Drives the message boxes as an opener and a viewer would: openWith opens a box and sets its text
 * and controls, a ManualClock moves time on without waiting, and taps go to controls found by
 * name. The Alert tests settle when its 20 second time-out runs and what the quit row does, the
 * AlertDialog tests the order of event, callback and closing. Tests that use both boxes check that
 * they shield what they cover and fit the window. Language and theme animation outlive a box, so
 * the tests that change them set them back.
 */
#include "component/kit/Alert.h"
#include "component/kit/AlertDialog.h"
#include "platform/ui/Exit.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Translations.h"
#include "support/Placement.h"
#include "support/Stage.h"
#include "support/Testing.h"

using component::Alert;
using component::AlertDialog;
using support::Stage;

namespace {

// Looked up at the moment of the call, so the comparison uses the language in force then.
QString timeoutText()
{
    return qtTrId("progresstimeout");
}

/// An opener's steps: open over the owner, then set the message and the controls.
template <class Box>
void openWith(Box& box, QQuickItem& owner, bool busy, bool closable)
{
    box.open(&owner);
    box.message("Connecting");
    box.progressIndicator()->show(busy);
    box.btnClose()->show(closable);
}

} // namespace

TEST(Alert, TimesOutOnlyWhenItOffersNoWayOut)
{
    // The box is busy in all three cases, so the outcome depends on the way out alone: neither
    // Close nor the quit row gives a time-out, either one of them prevents it.
    struct Case {
        const char* name;
        bool closable;
        bool quitRow;
        bool timesOut;
    };
    for (const Case& c : {Case{"busy", false, false, true}, Case{"notice", true, false, false},
                          Case{"quit question", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Declared before the alert, so that the alert's timer runs on this clock and the clock
        // outlives the box.
        support::ManualClock clock;
        Stage stage;
        Alert alert;
        openWith(alert, stage.root(), true, c.closable);
        alert.btnQuitFrame()->show(c.quitRow);

        clock.advance(20s);
        EXPECT_EQ(alert.message(), c.timesOut ? timeoutText() : "Connecting");
        if (c.timesOut) {
            // The time-out brings up a Close button that the opener had hidden; the stage has to
            // settle before it can be seen and tapped.
            stage.settle();
            EXPECT_TRUE(stage.showing("btnClose"));
            EXPECT_TRUE(stage.showing("progressIndicator")) << "the busy indicator stays beside the time-out text";
            stage.tap("btnClose");
            EXPECT_FALSE(alert.isOpen());
        }
    }
}

TEST(Alert, CountsTheTimeOutFromTheNewestOpening)
{
    support::ManualClock clock;
    Stage stage;
    Alert alert;

    openWith(alert, stage.root(), true, false);
    clock.advance(5s);
    alert.close();
    // With the 5 seconds before closing this makes 35, well past the limit of 20, so a count that
    // survived the close would show up here.
    clock.advance(30s);
    EXPECT_EQ(alert.message(), "Connecting") << "a closed box never changes by itself";

    openWith(alert, stage.root(), true, false);
    clock.advance(10s);
    openWith(alert, stage.root(), true, false); // open again without a close
    // This is 29 seconds after the earlier opening but 19 after the newest. A count still running
    // from the earlier one would have replaced the text at 20; one more second completes the
    // newest count.
    clock.advance(19s);
    EXPECT_EQ(alert.message(), "Connecting");
    clock.advance(1s);
    EXPECT_EQ(alert.message(), timeoutText());
}

TEST(Alert, QuitRowEndsTheClientOrClosesAndGoesAway)
{
    support::ManualClock clock;
    Stage stage;
    Alert alert;
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    QSignalSpy closes(&alert, &ui::Popup::closed);

    openWith(alert, stage.root(), false, false);
    alert.btnQuitFrame()->show(true);
    alert.close(); // closed some other way: the row stays for the next opening
    // The quit row is not asked for again. That it still shows, and that 20 seconds pass without a
    // time-out, proves that a plain close left it in place.
    openWith(alert, stage.root(), false, false);
    clock.advance(20s);
    EXPECT_EQ(alert.message(), "Connecting");
    EXPECT_TRUE(stage.showing("btnQuitFrame"));

    stage.tap("btnOkQuit");
    EXPECT_EQ(exits.size(), 1);
    EXPECT_TRUE(alert.isOpen()) << "the client ends without closing the box first";

    stage.tap("btnCancelQuit");
    EXPECT_FALSE(alert.isOpen());
    EXPECT_FALSE(alert.btnQuitFrame()->visible());
    EXPECT_FALSE(alert.btnQuitFrame()->includeInLayout());
    // One close came from the direct call above and one from Cancel. The tap on OK added none, and
    // the last signal carries true although the viewer chose Cancel.
    ASSERT_EQ(closes.size(), 2);
    EXPECT_TRUE(closes.last()[0].toBool());
}

TEST(AlertDialog, RunsItsCallbackAfterTheEventAndBeforeClosingAtEachLaterOpening)
{
    Stage stage;
    AlertDialog dialog;
    QStringList heard;
    // Event, callback and closing write to one list, so their relative order can be compared and
    // not just their number.
    QObject::connect(&dialog, &AlertDialog::onCloseClicked, [&] { heard << "event"; });
    QObject::connect(&dialog, &ui::Popup::closed, [&](bool commit) { heard << (commit ? "closed" : "cancelled"); });

    openWith(dialog, stage.root(), false, true);
    stage.tap("btnClose");
    EXPECT_EQ(heard, QStringList{"closed"}) << "without a callback there is no event";

    heard.clear();
    dialog.setOnCloseClicked([&] { heard << "callback"; });
    openWith(dialog, stage.root(), false, true);
    stage.tap("btnClose");
    // The callback given before the first opening must still be in place here, and Cancel in the
    // quit row must run the same sequence as Close, hence two equal rounds of three entries.
    openWith(dialog, stage.root(), false, false); // sets no callback of its own
    dialog.btnQuitFrame()->show(true);
    stage.tap("btnCancelQuit");
    EXPECT_EQ(heard, (QStringList{"event", "callback", "closed", "event", "callback", "closed"}));
    EXPECT_FALSE(dialog.btnQuitFrame()->visible());
}

TEST(AlertDialog, HasNoTimeOut)
{
    support::ManualClock clock;
    Stage stage;
    AlertDialog dialog;
    openWith(dialog, stage.root(), true, false);
    // Three times the limit that Alert keeps, under the conditions that make Alert time out: busy,
    // with no Close button and no quit row.
    clock.advance(60s);
    EXPECT_EQ(dialog.message(), "Connecting");
}

TEST(Alert, ShowsItsTextsInTheChosenLanguage)
{
    // Chosen before the box exists, so both the time-out text and the button's caption are first
    // made in Chinese.
    ui::useLanguage("zh_CN");
    support::ManualClock clock;
    Stage stage;
    Alert alert;
    openWith(alert, stage.root(), true, false);
    clock.advance(20s);
    stage.settle();
    EXPECT_EQ(alert.message(), QString::fromUtf8("请求超时，请稍后再试。"));
    EXPECT_EQ(stage.find("btnClose")->property("text").toString(), QString::fromUtf8("关闭"));
    // Switched while the box is open: the caption has to follow without a new opening. This also
    // gives later tests English again.
    ui::useLanguage("en_US");
    stage.settle();
    EXPECT_EQ(stage.find("btnClose")->property("text").toString(), "Close");
}

TEST(AlertDialog, ACloseCallbackMayHandTheNextOpeningACallbackOfItsOwn)
{
    Stage stage;
    AlertDialog dialog;
    QStringList heard;
    const QString first = QStringLiteral("the first callback, which outlives its replacement");
    // The string is captured by value, so this copy lives inside the callback itself. The callback
    // then replaces itself and reads the copy afterwards, which works only if the dialog keeps the
    // running callback alive until it returns.
    dialog.setOnCloseClicked([&, first] {
        // As the controller's onAlert does for an opener that asks again from the callback.
        dialog.open(&stage.root());
        dialog.setOnCloseClicked([&] { heard << "second"; });
        heard << first;
    });
    openWith(dialog, stage.root(), false, true);
    stage.tap("btnClose");
    // The replacement must wait for a later close; had it run in the same one, "second" would
    // already be in the list.
    EXPECT_EQ(heard, QStringList{first});
    openWith(dialog, stage.root(), false, true);
    stage.tap("btnClose");
    EXPECT_EQ(heard, (QStringList{first, "second"}));
}

TEST(MessageBoxes, KeepATapOnTheirCardOrBesideItFromWhatTheyCover)
{
    // Whatever lies under the box and takes presses.
    class Below : public QQuickItem {
    public:
        int presses = 0;
        // A QQuickItem accepts no mouse buttons by default. Without this line the count would stay
        // at 0 even if a press got through, and the test would prove nothing.
        Below() { setAcceptedMouseButtons(Qt::LeftButton); }
        void mousePressEvent(QMouseEvent* event) override
        {
            ++presses;
            event->accept();
        }
    };
    Stage stage;
    Below below;
    stage.show(below);
    Alert alert;
    AlertDialog dialog;
    for (component::MessageBox* box : std::initializer_list<component::MessageBox*>{&alert, &dialog}) {
        SCOPED_TRACE(box->metaObject()->className());
        box->open(&stage.root());
        box->message("Your subscription ends on 31 March.");
        box->btnClose()->show(true);
        stage.tap("message");
        stage.settle();
        stage.tapAt({20, 20}); // beside the card, where the box paints nothing
        // Covers both taps, the one on the message and the one beside the card. The count is not
        // reset between the two boxes, so it has to stay at 0 throughout.
        EXPECT_EQ(below.presses, 0);
        EXPECT_TRUE(box->isOpen()) << "a tap beside the card does not close the box";
        stage.tap("btnClose");
        EXPECT_FALSE(box->isOpen());
    }
}

TEST(Alert, ScrollsAMessageTallerThanTheWindowToItsEnd)
{
    Stage stage({800, 480});
    Alert alert;
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Line %1 of the service's notice.").arg(i);
    openWith(alert, stage.root(), false, true);
    // Replaces the short text from openWith. The forty sentences are joined by spaces, not line
    // breaks, so the height comes from wrapping at the box's width.
    alert.message(lines.join(' '));
    stage.settle();

    QQuickItem* message = stage.find("message");
    EXPECT_FALSE(message->property("truncated").toBool()) << "nothing of the message is cut off";
    EXPECT_TRUE(stage.showing("btnClose"));
    // The drag is far longer than the window's 480 pixels, so that it reaches the end of the text.
    // The scrolled area is found as the message's grandparent, so a change in that nesting has to
    // be followed here.
    stage.drag(message->parentItem()->parentItem(), {0, -3000}); // the scrolled area that holds it
    const QRectF shown = message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
    // Mapping an empty point gives the button's top left corner, so the text's lower edge is
    // compared with the button's upper one.
    EXPECT_LE(shown.bottom(), stage.find("btnClose")->mapToScene({}).y()) << "its end comes into view above Close";
    stage.tap("btnClose");
    EXPECT_FALSE(alert.isOpen());
}

TEST(MessageBoxes, FitAPhonesWindowHeldEitherWayWithALongMessageAndTheQuitQuestion)
{
    ui::Theme& theme = ui::Theme::of(ui::engine());
    // The theme belongs to the shared engine and not to the stage, so this setting would last
    // beyond the test if the end did not switch it back on.
    theme.animated(false);
    for (const QSize size : {QSize(480, 800), QSize(720, 1280), QSize(800, 360)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        Stage stage({800, 480});
        Alert alert;
        AlertDialog dialog;
        openWith(alert, stage.root(), true, true);
        alert.message(QString("The service may change its channels and plans with notice. ").repeated(12));
        openWith(dialog, stage.root(), false, false);
        dialog.btnQuitFrame()->show(true);
        // The boxes are already open at 800 by 480 when the window changes, so they have to follow
        // a resize and not merely open at the right size. The new size may arrive later, hence the
        // wait before anything is measured.
        stage.window().resize(size);
        EXPECT_EVENTUALLY(alert.size() == QSizeF(size) && dialog.size() == QSizeF(size));
        stage.settle();
        EXPECT_EQ(support::misplacedControls(stage.window()), QStringList());
    }
    theme.animated(true);
}
