/*
 * Drives the on-screen keyboards by taps, physical keys and direct calls, and checks the text, the
 * events, the Pinyin candidates and whether the keys can be reached. Opened puts one keyboard on a
 * stage and records what its listeners see; a test acts through key(), keys() and the stage, then
 * reads text(), events, seen and closedWith. The chat keyboard reports when a line is sent, the
 * form keyboard at each change of its text. A pick raises a rate in the shared PinyinTable, which
 * outlives the test, so the tests read a rate just before the pick and expect one more.
 */
#include "component/kit/PinyinTable.h"
#include "component/kit/VirtualKeyboard.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QPointer>

using component::Keyboard;
using component::VirtualKeyboard;
using component::VirtualKeyboardEvent;
using component::VirtualKeyboardGbl;

namespace {

/// A keyboard opened over a stage as its openers do, and a viewer's fingers on it.
template <class Keys>
class Opened {
public:
    /// `fill` does the opener's steps after opening.
    explicit Opened(const QString& text = {}, const std::function<void(Keys&)>& fill = {}, QSize size = {800, 480})
        : stage(size), keyboard(new Keys(&stage.root()))
    {
        // Both lists grow together, so seen[i] is the text as it stood while events[i] was being
        // delivered. The handlers hold `this`, so an Opened has to stay where it was built.
        QObject::connect(keyboard, &Keyboard::onKeyClicked, [this](const VirtualKeyboardEvent& event) {
            events << event.keyLabel;
            seen << keyboard->textInput()->text();
        });
        // Tells three outcomes apart: no value while the keyboard is open, "not committed" for a
        // dismissal, and otherwise the committed text, which may be empty.
        QObject::connect(keyboard, &ui::Popup::closed, [this](bool commit, const QVariant& data) {
            closedWith = commit ? data.toMap().value("text").toString() : "not committed";
        });
        keyboard->open(&stage.root());
        keyboard->textInput()->text(text);
        // Runs after the starting text is set, so a `fill` that serves a field can replace that
        // text.
        if (fill)
            fill(*keyboard);
        stage.settle();
    }

    /// Taps the key that shows `caption` on the current page.
    void key(const QString& caption)
    {
        // The key rows are searched before the candidates and the first visible match wins.
        // Captions are compared with their case, so "U" is found only while capitals are on show.
        for (const auto& row : {keyboard->keyRow1(), keyboard->keyRow2(), keyboard->keyRow3(), keyboard->candidates()})
            for (ui::Button* button : row)
                if (button->label() == caption && button->visible())
                    return stage.tap(button->objectName());
        ADD_FAILURE() << "No key shows " << caption.toStdString();
    }

    // Taps once per UTF-16 unit, so the captions must be characters of a single unit. Spaces go
    // through btnSpace instead.
    void keys(const QString& captions)
    {
        for (const QChar caption : captions)
            key(caption);
    }

    QString text() const { return keyboard->textInput()->text(); }
    /// What the latest listener read, or "" before the first event.
    QString lastSeen() const { return seen.value(seen.size() - 1); }
    // An empty slot gives "", so the list keeps one entry per slot, and an index in it is the
    // slot's place on the page.
    QStringList slotTexts() const
    {
        QStringList texts;
        for (ui::Button* slot : keyboard->candidates())
            texts << slot->label();
        return texts;
    }

    // Must be declared before `keyboard`, whose construction uses the stage's root.
    support::Stage stage;
    // Becomes null when the keyboard is deleted after closing, which lets tests wait for that.
    QPointer<Keys> keyboard;
    QStringList events;
    QStringList seen;
    std::optional<QString> closedWith;
};

} // namespace

TEST(ChatKeyboard, TypesLettersAndSymbolsAndSendsOneMessageAfterAnother)
{
    Opened<VirtualKeyboard> chat("Hi ");
    chat.keys("yo");
    chat.stage.tap("btnShift");
    chat.key("U");
    chat.stage.tap("btnShift");
    chat.stage.tap("btnSymbols");
    chat.key("!");
    chat.stage.tap("btnSymbolToggle");
    chat.key("#");
    chat.stage.tap("btnLetters");
    chat.key("a");
    EXPECT_EQ(chat.text(), "Hi yoU!#a");

    chat.stage.tap("btnSend");
    // The second Send finds an empty line and still raises an event, with "" as its text.
    chat.stage.tap("btnSend");
    EXPECT_EQ(chat.events, (QStringList{"KEY_SEND", "KEY_SEND"}));
    EXPECT_EQ(chat.seen, (QStringList{"Hi yoU!#a", ""})) << "the listener reads the whole line before it empties";
    EXPECT_TRUE(chat.keyboard->isOpen());

    chat.stage.tap("btnDone");
    // The line was emptied by Send, so closing commits an empty text; a dismissal would read "not
    // committed".
    EXPECT_EQ(chat.closedWith, "");
    EXPECT_EVENTUALLY(chat.keyboard.isNull()) << "a keyboard serves one opening";
}

TEST(ChatKeyboard, TakesAPhysicalKeyboardAndKeysTypeAtTheCaret)
{
    Opened<VirtualKeyboard> chat("world");
    EXPECT_EQ(chat.keyboard->textInput()->cursorPosition(), 5) << "the caret starts at the end of the text";
    chat.stage.press(Qt::Key_Home);
    // From Home the six typed characters leave the caret at 6, just before "world", and that is
    // where the tapped "x" goes in.
    chat.stage.type("hello ");
    EXPECT_EQ(chat.text(), "hello world");
    chat.key("x");
    EXPECT_EQ(chat.text(), "hello xworld");
    chat.stage.press(Qt::Key_End);
    // Removes the final "d", which the key then types back, so the text ends as it was with both
    // kinds of key used.
    chat.stage.press(Qt::Key_Backspace);
    chat.key("d");
    EXPECT_EQ(chat.text(), "hello xworld");

    chat.stage.tapAt({400, 40}); // the backdrop above the keys
    EXPECT_EQ(chat.closedWith, "hello xworld");
}

TEST(Keyboard, DeleteRemovesAWholeCharacter)
{
    // Four characters in eight UTF-16 units: "a" has 1, the wave 2, "b" 1, and the thumb with its
    // skin tone 4. Deleting by unit would need eight taps.
    Opened<VirtualKeyboard> chat(QString::fromUtf8("a👋b👍🏽"));
    chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.text(), QString::fromUtf8("a👋b")) << "an emoji with its skin tone goes at once";
    chat.stage.tap("btnDelete");
    chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.text(), "a") << "never half of a surrogate pair";
    chat.stage.tap("btnDelete");
    // One tap more than there are characters: Delete on an empty text changes nothing.
    chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.text(), "");
    EXPECT_EQ(chat.keyboard->textInput()->cursorPosition(), 0);
}

TEST(Pinyin, OffersTheCommonestCharacterFirstAndTypesThePickedOne)
{
    Opened<VirtualKeyboard> chat;
    chat.stage.tap("btnPinyin");
    EXPECT_TRUE(chat.stage.showing("candidateBar"));
    chat.keys("zhong");
    EXPECT_EQ(chat.keyboard->charId()->label(), "zhong");
    EXPECT_EQ(chat.text(), "") << "letters compose, they do not type";
    const QStringList first = chat.slotTexts();
    EXPECT_EQ(first.front(), QString::fromUtf8("中"));

    chat.stage.tap("btnNextPage");
    EXPECT_NE(chat.slotTexts(), first);
    chat.stage.tap("btnPrevPage");
    // Back on the first page, the second slot shows filterChar()[1]. Its ndx is the row in the
    // shared table, through which the raised rate can be read after the pick.
    const int row = chat.keyboard->filterChar()[1].ndx;
    const double rate = component::PinyinTable::shared().rows()[row].rate;
    chat.stage.tap("num2");
    EXPECT_EQ(chat.text(), first[1]);
    EXPECT_EQ(chat.keyboard->charId()->label(), "");
    EXPECT_EQ(component::PinyinTable::shared().rows()[row].rate, rate + 1);
    EXPECT_EQ(chat.slotTexts(), first) << "the candidates stay on show after a pick";

    // Space types the first candidate; Delete takes letters of the composition before any of the text.
    chat.stage.tap("btnSpace");
    chat.keys("bei");
    chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.keyboard->charId()->label(), "be");
    chat.stage.tap("btnSpace");
    // The text is built from three picks: slot 2 by tap, then the first candidate left on show by
    // Space, then the first candidate for "be".
    EXPECT_EQ(chat.text(), first[1] + first[0] + chat.keyboard->filterChar()[0].data);
    chat.stage.tap("btnDirect");
    EXPECT_FALSE(chat.stage.showing("candidateBar"));
    // With Pinyin switched off, Space types a space again instead of a candidate.
    chat.stage.tap("btnSpace");
    EXPECT_TRUE(chat.text().endsWith(' '));
}

TEST(Pinyin, SearchesTheKeysThatBeginWithTheComposition)
{
    VirtualKeyboard keyboard;
    keyboard.enchButtonClick();
    // Eleven letters are sent, and the final "n" is dropped. The methods are called directly, so
    // no stage is needed.
    for (const QChar letter : QStringLiteral("zhongguoren"))
        keyboard.handleButtonClick(letter);
    EXPECT_EQ(keyboard.composition(), "zhongguore") << "at most ten letters";

    keyboard.charButtonClick();
    keyboard.handleButtonClick("z");
    ASSERT_FALSE(keyboard.filterChar().empty());
    const auto& rows = component::PinyinTable::shared().rows();
    QStringList keys;
    for (const component::Candidate& candidate : keyboard.filterChar()) {
        EXPECT_TRUE(rows[candidate.ndx].key.startsWith('z'));
        if (keys.empty() || keys.last() != rows[candidate.ndx].key)
            keys << rows[candidate.ndx].key;
    }
    // Candidates are ordered by rate and not by key, so a key can come up again later in the list;
    // the loop above drops only neighbouring repeats. More than one key left shows that the search
    // goes by prefix and not by whole key.
    keys.removeDuplicates();
    EXPECT_GT(keys.size(), 1);
    // A negative result puts the first argument ahead of the second. Zero fails too, so neighbours
    // may not tie.
    for (qsizetype i = 1; i < keyboard.filterChar().size(); ++i)
        EXPECT_LT(Keyboard::sortOnRate(keyboard.filterChar()[i - 1], keyboard.filterChar()[i]), 0);
}

TEST(FormKeyboard, ReportsEachChangeOfItsTextAndStopsCharacterKeysAtTheBound)
{
    Opened<VirtualKeyboardGbl> form("ab");
    form.keyboard->maxChars(3);
    form.key("c");
    form.key("d");
    EXPECT_EQ(form.text(), "abc");
    form.stage.tap("btnSpace");
    EXPECT_EQ(form.text(), "abc ") << "Space is not bounded";
    form.stage.tap("btnDelete");
    form.stage.tap("btnDelete");
    form.key("e");
    // The physical keyboard passes the bound as well: "abe" already has three characters and grows
    // to five.
    form.stage.type("fg");
    EXPECT_EQ(form.text(), "abefg");
    // Seven changes give seven entries; the refused "d" changed nothing and left none.
    EXPECT_EQ(form.seen, (QStringList{"abc", "abc ", "abc", "ab", "abe", "abef", "abefg"}));
    EXPECT_EQ(form.events.count("KEY_SEND"), form.events.size());

    // A press outside the keyboard closes it and keeps the text.
    form.stage.root().setSize({800, 480});
    // Leaves a strip 80 high under the keyboard, so the press at y 450 lands outside it.
    form.keyboard->setHeight(400);
    form.stage.tapAt({400, 450});
    EXPECT_EQ(form.closedWith, "abefg");
}

TEST(FormKeyboard, ServesMaskedAndNumericFields)
{
    ui::TextField pin;
    pin.text("12");
    pin.masked(true);
    pin.digitsOnly(true);
    pin.maxLength(4);
    // The field is declared before the keyboard that serves it, so it is destroyed after it.
    Opened<VirtualKeyboardGbl> form({}, [&](VirtualKeyboardGbl& keyboard) { keyboard.serve(pin); });

    EXPECT_EQ(form.keyboard->currentState(), "number");
    // Read as a plain number through the property system; 2 is Password in Qt Quick's TextInput
    // echo modes.
    EXPECT_EQ(form.stage.find("textInput")->property("echoMode").toInt(), 2) << "shown masked";
    EXPECT_FALSE(form.stage.showing("btnSymbols")) << "no way from the digits to the letters";
    // The field's "12" takes 3 and 4, reaches its bound of four and refuses 5. Delete then leaves
    // "123".
    form.keys("345");
    form.stage.tap("btnNumberDelete");
    EXPECT_EQ(form.text(), "123");
    EXPECT_EQ(form.seen.last(), "123") << "the field gets the plain text";
}

TEST(Keyboard, TypesAtTheSelectionsAnchorAndLeavesTheSelectedText)
{
    Opened<VirtualKeyboard> chat("abc");
    // Two steps left from the end select "bc": the caret stands at 1 and the anchor stays at 3.
    // The "x" goes in at 3, the selected text is kept, and the caret ends at 4.
    chat.stage.press(Qt::Key_Left, Qt::ShiftModifier);
    chat.stage.press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(chat.keyboard->textInput()->selectionAnchor(), 3);
    chat.key("x");
    EXPECT_EQ(chat.text(), "abcx");
    EXPECT_EQ(chat.keyboard->textInput()->cursorPosition(), 4);
}

TEST(Pinyin, KeepsTheCompositionThroughSendAndEmptiesItAtAnEmptySlot)
{
    // A key with fewer than five characters leaves the last slot empty.
    QMap<QString, int> counts;
    // Counts the table's rows for each key. The map is sorted, so the loop below settles on the
    // alphabetically first key with fewer rows than there are slots.
    for (const auto& row : component::PinyinTable::shared().rows())
        ++counts[row.key];
    QString key;
    for (auto [reading, count] : counts.asKeyValueRange())
        if (key.isEmpty() && count < Keyboard::slotCount)
            key = reading;
    ASSERT_FALSE(key.isEmpty());

    Opened<VirtualKeyboard> chat("hi");
    chat.stage.tap("btnPinyin");
    chat.keys(key);
    // Send empties the line "hi" but touches neither the composition nor its candidates.
    chat.stage.tap("btnSend");
    EXPECT_EQ(chat.text(), "");
    EXPECT_EQ(chat.keyboard->charId()->label(), key);
    EXPECT_FALSE(chat.slotTexts().front().isEmpty());

    // Picking the empty fifth slot drops the composition and types nothing.
    chat.stage.tap("num5");
    EXPECT_EQ(chat.keyboard->charId()->label(), "");
    EXPECT_EQ(chat.text(), "");
}

TEST(FormKeyboard, AtTheBoundLettersStopComposingButSpaceAndAPendingPickStillType)
{
    Opened<VirtualKeyboardGbl> form("a", [](VirtualKeyboardGbl& keyboard) { keyboard.maxChars(2); });
    form.stage.tap("btnPinyin");
    // One of two characters is used, so "ni" may compose, and the pick fills the text to its
    // bound. After that "ma" does not even start a composition.
    form.keys("ni");
    form.stage.tap("num1");
    EXPECT_EQ(form.text().size(), 2);
    form.keys("ma");
    EXPECT_EQ(form.keyboard->charId()->label(), "");
    // In Pinyin mode Space would pick a candidate; from the symbols page it types a real space,
    // past the bound.
    form.stage.tap("btnSymbols");
    form.stage.tap("btnSpace");
    EXPECT_TRUE(form.text().endsWith(' '));
    EXPECT_EQ(form.seen.size(), 2) << "the pick and the space, each reported at once";
}

TEST(FormKeyboard, DigitsComposeInPinyinModeAndTypeAgainWithoutIt)
{
    Opened<VirtualKeyboardGbl> form({}, [](VirtualKeyboardGbl& keyboard) { keyboard.setCurrentState("number"); });
    form.stage.tap("btnPinyin");
    form.keys("12");
    EXPECT_EQ(form.keyboard->charId()->label(), "12");
    EXPECT_EQ(form.text(), "");
    // Switching Pinyin off throws the composed "12" away without typing it, so the digits have to
    // be tapped again.
    form.stage.tap("btnDirect");
    EXPECT_EQ(form.keyboard->charId()->label(), "");
    form.keys("12");
    EXPECT_EQ(form.text(), "12");
}

TEST(FormKeyboard, OpensForATappedFieldWhoseTextFollowsTheTyping)
{
    support::Stage stage({800, 480});
    ui::TextField field;
    field.text("ab");
    field.maxLength(3);
    // The keyboard takes its bound from the field's maxLength and covers the whole root.
    QPointer<VirtualKeyboardGbl> keyboard = VirtualKeyboardGbl::openFor(field, stage.root());
    stage.settle();
    EXPECT_EQ(keyboard->size(), QSizeF(800, 480));
    EXPECT_EQ(keyboard->maxChars(), 3);

    // Unlike Opened::key(), this does nothing when no key has the caption.
    const auto tapKey = [&](const QString& caption) {
        for (ui::Button* key : keyboard->keyRow1() + keyboard->keyRow2() + keyboard->keyRow3())
            if (key->label() == caption)
                return stage.tap(key->objectName());
    };
    tapKey("c");
    EXPECT_EQ(field.text(), "abc");
    // The "d" is refused at three characters. Delete proves it: "ab" is left, where an accepted
    // "d" would have left "abc".
    tapKey("d");
    stage.tap("btnDelete");
    EXPECT_EQ(field.text(), "ab");
    stage.tap("btnDone");
    EXPECT_EVENTUALLY(keyboard.isNull());
    EXPECT_EQ(field.text(), "ab");
}

TEST(Pinyin, PagesToTheLastCandidateAndKeepsTheCandidatesOfAnEmptiedComposition)
{
    // "shui" begins six readings' rows and no other key: a second page of one candidate.
    Opened<VirtualKeyboard> chat("a");
    chat.stage.tap("btnPinyin");
    chat.keys("shui");
    ASSERT_EQ(chat.keyboard->filterChar().size(), 6);
    chat.stage.tap("btnNextPage");
    const QStringList last = chat.slotTexts();
    EXPECT_FALSE(last[0].isEmpty());
    EXPECT_EQ(last.mid(1), (QStringList{"", "", "", ""}));
    chat.stage.tap("btnNextPage");
    EXPECT_EQ(chat.slotTexts(), last) << "no page after the last";

    // Takes "shui" back to "s", which searches again at each step.
    for (int letter = 0; letter < 3; ++letter)
        chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.keyboard->charId()->label(), "s");
    const QStringList ofS = chat.slotTexts();
    chat.stage.tap("btnDelete");
    EXPECT_EQ(chat.keyboard->charId()->label(), "");
    EXPECT_EQ(chat.slotTexts(), ofS) << "the last search's candidates stay on show";
    EXPECT_EQ(chat.text(), "a") << "the Deletes took letters of the composition only";
    // With the composition empty, filterChar() still holds the candidates for "s", so a pick types
    // from them and raises the rate as usual. Slot 2 matches index 1 because the search went back
    // to the first page.
    const int row = chat.keyboard->filterChar()[1].ndx;
    const double rate = component::PinyinTable::shared().rows()[row].rate;
    chat.stage.tap("num2");
    EXPECT_EQ(chat.text(), "a" + ofS[1]);
    EXPECT_EQ(component::PinyinTable::shared().rows()[row].rate, rate + 1);
}

namespace {

/// The keys on show that a finger cannot reach: outside the window, or smaller than a fingertip.
QStringList unreachableKeys(support::Stage& stage, const Keyboard& keyboard)
{
    // Keys measured while the panel is still moving would give false positions.
    EXPECT_TRUE(stage.showing("keyPanel")) << "the keys have come to rest";
    const QRectF window(QPointF(), stage.window().size());
    QStringList unreachable;
    for (const ui::Control* control : keyboard.findChildren<ui::Control*>()) {
        const QQuickItem* look = stage.find(control->objectName());
        // Controls without an item in the scene, hidden ones and fully transparent ones are not on
        // show and are skipped.
        if (!look || !look->isVisible() || look->opacity() == 0)
            continue;
        // Measured in scene coordinates, so offsets and scaling of the parents count, and the area
        // can be compared with a window starting at 0,0.
        const QRectF area = look->mapRectToScene(QRectF(0, 0, look->width(), look->height()));
        // The least size of 48 by 48 applies to buttons only; other controls just have to lie
        // inside the window.
        const bool small = qobject_cast<const ui::Button*>(control) && (area.width() < 48 || area.height() < 48);
        if (!window.contains(area) || small)
            unreachable << control->objectName();
    }
    return unreachable;
}

// Carries only the window size; the keyboard and its stage are made by Opened in the test itself.
class KeyboardAtWindowSize : public testing::TestWithParam<QSize> {};

} // namespace

TEST_P(KeyboardAtWindowSize, EveryKeyOfEveryPageIsInReachAndChattingWorks)
{
    Opened<VirtualKeyboard> chat("", {}, GetParam());
    for (const char* page : {"lowercase", "uppercase", "symbol1", "symbol2"}) {
        chat.keyboard->setCurrentState(page);
        EXPECT_EQ(unreachableKeys(chat.stage, *chat.keyboard), QStringList()) << page;
    }
    chat.stage.tap("btnLetters");
    // The sentence uses the whole alphabet, so each letter key is tapped at least once. Space
    // after the last word leaves the trailing space in the expected text.
    for (const char* word : {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog"}) {
        chat.keys(word);
        chat.stage.tap("btnSpace");
    }
    chat.stage.tap("btnSend");
    EXPECT_EQ(chat.lastSeen(), "the quick brown fox jumps over a lazy dog ");

    chat.stage.tap("btnPinyin");
    chat.keys("zhong");
    EXPECT_EQ(unreachableKeys(chat.stage, *chat.keyboard), QStringList()) << "with the candidates on show";
    // Read before the pick, as the expected text must be what the slot showed when it was tapped.
    const QString first = chat.slotTexts().front();
    chat.stage.tap("num1");
    chat.stage.tap("btnSend");
    EXPECT_EQ(chat.lastSeen(), first);
    chat.stage.tap("btnDone");
    EXPECT_EQ(chat.closedWith, "");
}

TEST_P(KeyboardAtWindowSize, TheDigitsPageOfTheFormKeyboardIsInReach)
{
    Opened<VirtualKeyboardGbl> form(
        "06", [](VirtualKeyboardGbl& keyboard) { keyboard.setCurrentState("number"); }, GetParam());
    EXPECT_EQ(unreachableKeys(form.stage, *form.keyboard), QStringList());
    form.keys("1234567890");
    form.stage.tap("btnNumberDelete");
    // No bound is set here: "06" and ten digits make twelve characters, and Delete takes the final
    // 0.
    EXPECT_EQ(form.text(), "06123456789");
}

// Phones held upright and turned, a small landscape phone, and the tablet sizes.
INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablets, KeyboardAtWindowSize,
    testing::Values(QSize(480, 800), QSize(720, 1280), QSize(800, 360), QSize(800, 480), QSize(1280, 720)),
    [](const auto& size) {
        return QStringLiteral("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST(Keyboard, ATurnOfTheDeviceWhileItIsOpenLaysTheKeysOutForTheNewWindow)
{
    Opened<VirtualKeyboard> chat("", {}, {800, 480});
    chat.stage.window().resize(480, 800);
    // The test resizes only the window; the keyboard has to follow by itself, and the wait gives
    // the resize time to arrive.
    EXPECT_EVENTUALLY(chat.keyboard->size() == QSizeF(480, 800));
    EXPECT_EQ(chat.keyboard->buttonWidth(), 39);
    EXPECT_EQ(unreachableKeys(chat.stage, *chat.keyboard), QStringList());
    // Tapping and sending after the turn shows that the keys still work where they now stand,
    // beyond being in reach.
    chat.keys("pl");
    chat.stage.tap("btnSend");
    EXPECT_EQ(chat.lastSeen(), "pl");
}
