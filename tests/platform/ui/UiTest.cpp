/*
 * Runs the UI controls both bare and on screen. The view-state test talks to a Form alone, while
 * most of the others put a screen or pop-up on a Stage, tap items by name or by point and then
 * read the control objects, so a pass shows that the look passed the tap on to its control.
 * Several tests call settle() between a change made in code and the check of its look. Pop-ups
 * report through their signals, which spies collect; language and theme are reached through
 * functions of the ui namespace, not through a screen.
 */
#include "Screens.h"

#include "platform/ui/Theme.h"
#include "platform/ui/Translations.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QQuickItem>

using support::Stage;
using uitest::Form;
using uitest::Picker;

TEST(ViewStates, LeavingAStateGivesEachControlTheValueItHadAtEntry)
{
    Form form;
    EXPECT_EQ(form.currentState(), "default");

    // Set before entry so that the value to give back (true) differs from the one "editing" sets
    // (false); otherwise the check after leaving would prove nothing.
    form.lblStatus()->visible(true);
    form.setCurrentState("editing");
    EXPECT_EQ(form.btnSave()->label(), "Done");
    EXPECT_FALSE(form.lblStatus()->visible());
    EXPECT_TRUE(form.txtName()->readOnly());

    // A value the state does not set stays as the screen leaves it; the state's own values come back.
    form.lblStatus()->text("changed while editing");
    // Goes from one state straight to another: the label and the name field get their entry values
    // back, while the button moves from "Done" to "Wait".
    form.setCurrentState("busy");
    EXPECT_EQ(form.btnSave()->label(), "Wait");
    EXPECT_FALSE(form.btnSave()->enabled());
    EXPECT_TRUE(form.lblStatus()->visible());
    EXPECT_FALSE(form.txtName()->readOnly());
    EXPECT_EQ(form.lblStatus()->text(), "changed while editing");

    // "busy" sets this label itself, so the rename is dropped on leaving and "Save" returns,
    // unlike the status text above, which no state sets.
    form.btnSave()->label("Renamed while busy");
    form.setCurrentState("");
    EXPECT_EQ(form.currentState(), "default");
    EXPECT_EQ(form.btnSave()->label(), "Save");
    EXPECT_TRUE(form.btnSave()->enabled());

    // The spy starts here, so it counts just the two calls below: entering the current state again
    // and naming an unknown one must both stay silent.
    QSignalSpy changes(&form, &ui::Screen::currentStateChanged);
    form.setCurrentState("default");
    form.setCurrentState("no such state");
    EXPECT_EQ(changes.size(), 0);
    form.setCurrentState("editing");
    form.setCurrentState("default");
    form.setCurrentState("editing");
    // One entry at the top of the test and two just above, with "default" between them, make
    // three.
    EXPECT_EQ(form.editingEntries, 3);
    EXPECT_TRUE(form.visited("editing"));
}

TEST(Screen, TapsReachTheControlsThroughTheirLooks)
{
    Stage stage;
    Form form;
    stage.show(form);
    QSignalSpy saves(form.btnSave(), &ui::Button::clicked);
    QSignalSpy activations(form.txtName(), &ui::TextField::activated);

    stage.tap("btnSave");
    stage.tap("chkAgree");
    stage.tap("txtName");
    stage.tap("row2");

    EXPECT_EQ(saves.size(), 1);
    EXPECT_TRUE(form.chkAgree()->checked());
    EXPECT_EQ(activations.size(), 1);
    EXPECT_FALSE(stage.find("txtName")->hasActiveFocus()) << "a field opens our keyboards, not its own";
    EXPECT_EQ(form.lstItems()->selectedIndex(), 2);
    EXPECT_FALSE(stage.showing("btnHidden"));

    // A disabled control ignores taps; a state that hides a control takes its look off the screen.
    form.setCurrentState("busy");
    // Called in code, not tapped, so the disabled control itself has to refuse the click; the
    // count of saves stays at 1.
    form.btnSave()->click();
    form.setCurrentState("editing");
    stage.settle();
    EXPECT_FALSE(stage.showing("lblStatus"));
    EXPECT_EQ(saves.size(), 1);
}

TEST(Screen, ATapOnAScrolledListSelectsTheRowUnderTheFinger)
{
    Stage stage;
    Form form;
    stage.show(form);
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QString("row %1").arg(i);
    form.items.assign(many);
    stage.settle();
    // Mode 0 is ListView.Beginning, which brings row 40 to the top. Row 41 is then second in view,
    // so a lookup that ignored the scrolling would select 1 instead of 41.
    QMetaObject::invokeMethod(stage.find("lstItems"), "positionViewAtIndex", Q_ARG(int, 40), Q_ARG(int, 0));
    stage.tap("row41");
    EXPECT_EQ(form.lstItems()->selectedIndex(), 41);
}

TEST(Screen, AListMarksOnlyTheRowItsControlSelects)
{
    Stage stage;
    Form form;
    form.items.assign({});
    stage.show(form);
    // Gathers the indices of the rows whose look is in the state "selected"; a row not found on
    // the stage counts as unmarked.
    const auto marked = [&] {
        QList<int> rows;
        for (int i = 0; i < 3; ++i) {
            if (QObject* row = stage.find(QString("row%1").arg(i)); row && row->property("state") == "selected")
                rows << i;
        }
        return rows;
    };

    // Rows that arrive after the list is shown, or a list put in its place, are not taken as chosen.
    form.items.assign({"first", "second", "third"});
    stage.settle();
    EXPECT_EQ(marked(), QList<int>{});
    base::ObservableList<QString> others;
    others.assign({"one", "two", "three"});
    form.lstItems()->setModel(&others);
    stage.settle();
    EXPECT_EQ(marked(), QList<int>{});

    // Marks follow the control's index: 1 marks that single row, and -1 takes the mark away again.
    form.lstItems()->selectedIndex(1);
    stage.settle();
    EXPECT_EQ(marked(), QList<int>{1});
    form.lstItems()->selectedIndex(-1);
    stage.settle();
    EXPECT_EQ(marked(), QList<int>{});
}

TEST(Screen, ShowsOutsideTextAsPlainText)
{
    Stage stage;
    Form form;
    stage.show(form);
    auto* label = stage.find("lblStatus");
    ASSERT_TRUE(label);
    // Under the Text item's default format the tags could be read as markup and vanish from view;
    // plain text keeps them as characters.
    EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(label->property("text").toString(), "<b>plain</b>");
}

TEST(Popup, OpensOverItsOwnerAndClosesWithCommitAndData)
{
    Stage stage;
    QQuickItem owner(&stage.root());
    // An offset and a size of its own let the checks tell the owner's geometry from that of the
    // stage's root.
    owner.setPosition({100, 50});
    owner.setSize({800, 480});
    auto* picker = new Picker(&owner);
    QSignalSpy closes(picker, &ui::Popup::closed);

    picker->open(&owner);
    stage.settle();
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->size(), QSizeF(800, 480));
    EXPECT_EQ(picker->mapToScene({0, 0}), QPointF(100, 50));
    stage.tap("btnPick");
    ASSERT_EQ(closes.size(), 1);
    // The signal carries the commit flag first and the data map second.
    EXPECT_TRUE(closes[0][0].toBool());
    EXPECT_EQ(closes[0][1].toMap().value("text"), "picked");
    EXPECT_FALSE(stage.showing("btnPick"));

    // The same pop-up opens again; a second open while open changes nothing.
    picker->open(&owner);
    // Names another owner on purpose: had this call taken effect, the pop-up would sit at the
    // root's origin instead of at (100, 50).
    picker->open(&stage.root());
    stage.settle();
    EXPECT_EQ(picker->mapToScene({0, 0}), QPointF(100, 50));
    owner.setSize({640, 400}); // the device turns
    EXPECT_EQ(picker->size(), QSizeF(640, 400));
    stage.tap("btnCancel");
    ASSERT_EQ(closes.size(), 2);
    EXPECT_FALSE(closes[1][0].toBool());
    picker->close(true);
    EXPECT_EQ(closes.size(), 2) << "a closed pop-up does not close again";
}

TEST(Popup, TellsOfPressesOutsideItAndLetsThemThroughUnlessModal)
{
    Stage stage;
    Form form;
    stage.show(form);
    QQuickItem owner(&stage.root());
    owner.setPosition({640, 0});
    owner.setSize({640, 720});
    Picker picker(&owner);
    QSignalSpy outside(&picker, &ui::Popup::pressedOutside);
    QSignalSpy saves(form.btnSave(), &ui::Button::clicked);

    picker.open(&owner);
    stage.tap("btnSave");    // on the left half, outside the pop-up
    stage.tapAt({700, 700}); // inside it, on nothing of its layout
    // Of the two taps just the first lay outside, and that same press also reached the button
    // underneath.
    EXPECT_EQ(outside.size(), 1);
    EXPECT_EQ(saves.size(), 1);
    picker.close();

    picker.setSize(stage.root().size());
    picker.open(&stage.root(), true);
    // Aims at a point in the scene because the pop-up now covers the button; the count of saves
    // must stay at 1.
    stage.tapAt(stage.find("btnSave")->mapToScene({10, 10}).toPoint());
    EXPECT_EQ(saves.size(), 1) << "a modal pop-up takes the presses over its owner";
}

TEST(Translations, LooksUpTextsByKeyInTheChosenLanguageWithEnglishBehindIt)
{
    ui::useLanguage("zh_CN");
    EXPECT_EQ(ui::language(), "zh_CN");
    EXPECT_EQ(qtTrId("progresstimeout"), QString::fromUtf8("请求超时，请稍后再试。"));
    ui::useLanguage("en_US");
    EXPECT_EQ(qtTrId("progresstimeout"), "The request timed out. Please try again later.");
    // Stands for a language without texts of its own, which must get the English ones.
    ui::useLanguage("fr_FR");
    EXPECT_EQ(qtTrId("progresstimeout"), "The request timed out. Please try again later.");
}

TEST(Theme, LooksFollowTheViewersSizesAndKeepTouchTargetsAtLeast48)
{
    Stage stage;
    Form form;
    stage.show(form);
    ui::Theme& theme = ui::Theme::of(ui::engine());
    QQuickItem* save = stage.find("btnSave");
    // The caption is the last of the centred row in the button's content.
    const auto caption = [&] {
        return save->property("contentItem").value<QQuickItem*>()->childItems().front()->childItems().last();
    };
    EXPECT_EQ(caption()->property("font").value<QFont>().pixelSize(), 18);

    theme.fontSize(24);
    theme.iconSize(30);
    stage.settle();
    EXPECT_EQ(caption()->property("font").value<QFont>().pixelSize(), 24);
    // The target is the icon size but at least 48: an icon of 30 gives 48, one of 72 gives 72.
    EXPECT_EQ(theme.touchTarget(), 48);
    EXPECT_GE(save->height(), 48);
    theme.iconSize(72);
    EXPECT_EQ(theme.touchTarget(), 72);
}

TEST(SystemKeyboard, NeverShows)
{
    Form form;
    QEvent request(QEvent::RequestSoftwareInputPanel);
    EXPECT_TRUE(QCoreApplication::sendEvent(&form, &request)) << "the request is taken before it reaches anything";
}

TEST(Screen, MakesAStatesPartAtItsFirstEntryAndKeepsItWithItsData)
{
    Stage stage;
    uitest::Shell shell;
    stage.show(shell);
    // Asking for the part must not make it; it comes into being when the state is entered.
    EXPECT_EQ(shell.formPartIfMade(), nullptr);
    EXPECT_FALSE(stage.showing("btnSave"));

    shell.setCurrentState("withForm");
    Form* form = shell.formPartIfMade();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentScreen(), &shell);
    stage.tap("row1");
    EXPECT_EQ(stage.find("row1")->state(), "selected");
    EXPECT_EQ(stage.find("row0")->state(), "normal");

    shell.setCurrentState("");
    EXPECT_FALSE(stage.showing("btnSave"));
    shell.setCurrentState("withForm");
    // The same pointer and the kept selection of row 1 show that leaving the state hid the part
    // without destroying it.
    EXPECT_EQ(shell.formPartIfMade(), form);
    EXPECT_EQ(form->lstItems()->selectedIndex(), 1);
    EXPECT_TRUE(stage.showing("btnSave"));

    Picker picker;
    picker.open(&stage.root());
    EXPECT_EQ(picker.parentScreen(), nullptr) << "a pop-up stands above every screen";
}
