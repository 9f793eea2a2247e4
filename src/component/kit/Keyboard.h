#pragma once

#include "component/kit/VirtualKeyboardEvent.h"
#include "platform/ui/Popup.h"

#include <QQmlListProperty>

namespace component {

/// One candidate of the pinyin search: a row of the table as it stood when the search ran.
struct Candidate {
    int ndx; ///< the row in the table
    int sam; ///< the group of the row's key: keys earlier in the table have lower groups
    double rate;
    QString data; ///< the character
};

/// The body that both on-screen keyboards share: a text line of their own, pages of keys, and a pinyin mode whose
/// letters build a composition with candidates offered five at a time. It is made for one opening and ends with
/// Done, which closes it with commit true and the data {text}.
///
/// The key pages are its view states: "lowercase", "uppercase", "symbol1", "symbol2", the empty "symen" and
/// "symch", and "number" where the keyboard offers it.
class Keyboard : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Open a VirtualKeyboard or a VirtualKeyboardGbl.")
    /// The text the text line starts with.
    ZELVO_PROPERTY(QString, message)
    /// 1 after a letter page was chosen, 2 after a symbol page.
    ZELVO_PROPERTY(int, charFlag, 1)
    /// The input language: 2 direct input, 1 pinyin composition.
    ZELVO_PROPERTY(int, ench, 2)
    ZELVO_PROPERTY(int, buttonWidth, 50)
    ZELVO_PROPERTY(int, buttonHeight, 50)
    /// The candidate page on show, five candidates a page.
    ZELVO_PROPERTY(int, page, 0)
    /// The character keys of the three rows, and the five candidate slots, for the layout to repeat.
    Q_PROPERTY(QQmlListProperty<ui::Button> keyRow1 READ keyRow1List CONSTANT)
    Q_PROPERTY(QQmlListProperty<ui::Button> keyRow2 READ keyRow2List CONSTANT)
    Q_PROPERTY(QQmlListProperty<ui::Button> keyRow3 READ keyRow3List CONSTANT)
    Q_PROPERTY(QQmlListProperty<ui::Button> candidates READ candidateList CONSTANT)

public:
    static constexpr int compositionLimit = 10;
    static constexpr int slotCount = 5;

    ZELVO_CONTROL(ui::TextField, textInput)
    /// The composition and its candidates, on show in pinyin mode.
    ZELVO_CONTROL(ui::Control, candidateBar)
    /// Shows the composition: the letters typed in pinyin mode and not yet turned into a character.
    ZELVO_CONTROL(ui::Button, charId)
    ZELVO_CONTROL(ui::Button, num1)
    ZELVO_CONTROL(ui::Button, num2)
    ZELVO_CONTROL(ui::Button, num3)
    ZELVO_CONTROL(ui::Button, num4)
    ZELVO_CONTROL(ui::Button, num5)
    ZELVO_CONTROL(ui::Button, btnPrevPage)
    ZELVO_CONTROL(ui::Button, btnNextPage)
    ZELVO_CONTROL(ui::Button, btnShift)
    ZELVO_CONTROL(ui::Button, btnSymbolToggle)
    ZELVO_CONTROL(ui::Button, btnDelete)
    ZELVO_CONTROL(ui::Button, btnNumberDelete)
    /// The first key of the bottom row: to the symbols from a letter page, to the letters from a symbol page.
    ZELVO_CONTROL(ui::Button, btnSymbols)
    ZELVO_CONTROL(ui::Button, btnLetters)
    /// The two language keys: to pinyin while typing directly, and back.
    ZELVO_CONTROL(ui::Button, btnPinyin)
    ZELVO_CONTROL(ui::Button, btnDirect)
    ZELVO_CONTROL(ui::Button, btnSpace)
    ZELVO_CONTROL(ui::Button, btnDone)

    explicit Keyboard(QObject* owner = nullptr, bool numberPage = false);

    QList<ui::Button*> keyRow1() const { return row1_; }
    QList<ui::Button*> keyRow2() const { return row2_; }
    QList<ui::Button*> keyRow3() const { return row3_; }
    QList<ui::Button*> candidates() const { return candidates_; }

    const QString& composition() const { return composition_; }
    const QList<Candidate>& filterChar() const { return filterChar_; }

    // What the keys do.
    void handleButtonClick(const QString& caption);
    void shiftButtonClick();
    void symbolButtonClick();
    void charButtonClick();
    void enchButtonClick();
    void delButtonClick();
    void spaceButtonClick();
    void handleCharClick(int slot);
    void prePage();
    void nextPage();
    /// Also what a tap on the backdrop does.
    Q_INVOKABLE void done();

    /// Keeps `field`, the look being typed into, in sight above the keys: while the keyboard is open, its owner's
    /// layout moves up as far as the keys would cover the field, and back at the close.
    void keepInSight(QQuickItem* field);

    /// The candidate search, after every change of the composition.
    void changes();
    static int sortOnRate(const Candidate& a, const Candidate& b);
    void searchChar();

signals:
    void onKeyClicked(const component::VirtualKeyboardEvent& event);

protected:
    /// Runs once, after the opener has sized, opened and filled the keyboard.
    virtual void init();
    /// Whether a character key may act; the form keyboard bounds the length.
    virtual bool mayType() const { return true; }
    /// After a key changed the text.
    virtual void textChangedByKey() {}

    void completed() override;

private:
    QQmlListProperty<ui::Button> keyRow1List() { return {this, &row1_}; }
    QQmlListProperty<ui::Button> keyRow2List() { return {this, &row2_}; }
    QQmlListProperty<ui::Button> keyRow3List() { return {this, &row3_}; }
    QQmlListProperty<ui::Button> candidateList() { return {this, &candidates_}; }

    void insertAtCaret(const QString& text);
    void setComposition(QString composition);
    void clearCandidates();
    void showLanguage();
    void sizeKeys();

    void liftOwner();
    void lowerOwner();

    QList<ui::Button*> row1_, row2_, row3_, candidates_;
    QPointer<QQuickItem> field_;
    QPointer<QQuickItem> lifted_;
    qreal lift_ = 0;
    QString composition_;
    QList<Candidate> filterChar_;
};

} // namespace component
