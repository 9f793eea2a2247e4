#include "component/kit/Keyboard.h"

#include "component/kit/PinyinTable.h"

#include <QQuickWindow>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace component {
namespace {

using Captions = QList<QString>;

const Captions letters1{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
const Captions letters2{"a", "s", "d", "f", "g", "h", "j", "k", "l"};
const Captions letters3{"z", "x", "c", "v", "b", "n", "m"};
const Captions digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
const Captions symbols1Row2{"-", "/", ":", ";", "(", ")", "$", "&", "@", "\""};
const Captions symbols2Row1{"[", "]", "{", "}", "#", "%", "^", "*", "+", "="};
const Captions symbols2Row2{"_", "\\", "|", "~", "<", ">", "\u00a2", "\u00a3", "\u00a4", "\u00a5"};
// The five further keys of the third symbol row, the same on both pages.
const Captions symbols3{".", ",", "?", "!", "'"};

QList<ui::Button*> makeKeys(QObject* owner, int row, int count)
{
    QList<ui::Button*> keys;
    for (int i = 0; i < count; ++i) {
        auto* key = new ui::Button(owner);
        key->setObjectName(QStringLiteral("key%1_%2").arg(row).arg(i));
        keys << key;
    }
    return keys;
}

/// The values a page gives one row of keys: these captions, the rest of the row hidden.
void labelRow(QList<ui::Set>& changes, const QList<ui::Button*>& keys, const Captions& captions, bool upper = false)
{
    for (int i = 0; i < keys.size(); ++i) {
        const bool used = i < captions.size();
        changes << ui::Set{keys[i], "label", used ? (upper ? captions[i].toUpper() : captions[i]) : QString()};
        changes << ui::Set{keys[i], "visible", used} << ui::Set{keys[i], "includeInLayout", used};
    }
}

void hide(QList<ui::Set>& changes, std::initializer_list<QObject*> controls)
{
    for (QObject* control : controls)
        changes << ui::Set{control, "visible", false} << ui::Set{control, "includeInLayout", false};
}

} // namespace

Keyboard::Keyboard(QObject* owner, bool numberPage)
    : Popup(owner), row1_(makeKeys(this, 1, 10)), row2_(makeKeys(this, 2, 10)),
      row3_(makeKeys(this, 3, 7)), candidates_{num1(), num2(), num3(), num4(), num5()}
{
    for (const auto& row : {row1_, row2_, row3_})
        for (ui::Button* key : row)
            connect(key, &ui::Button::clicked, this, [this, key] { handleButtonClick(key->label()); });
    const auto candidateSlots = candidates();
    for (int slot = 0; slot < candidateSlots.size(); ++slot)
        connect(candidateSlots[slot], &ui::Button::clicked, this, [this, slot] { handleCharClick(slot + 1); });

    connect(btnShift(), &ui::Button::clicked, this, &Keyboard::shiftButtonClick);
    connect(btnSymbolToggle(), &ui::Button::clicked, this, &Keyboard::symbolButtonClick);
    connect(btnSymbols(), &ui::Button::clicked, this, &Keyboard::symbolButtonClick);
    connect(btnLetters(), &ui::Button::clicked, this, &Keyboard::charButtonClick);
    connect(btnPinyin(), &ui::Button::clicked, this, &Keyboard::enchButtonClick);
    connect(btnDirect(), &ui::Button::clicked, this, &Keyboard::enchButtonClick);
    connect(btnDelete(), &ui::Button::clicked, this, &Keyboard::delButtonClick);
    connect(btnNumberDelete(), &ui::Button::clicked, this, &Keyboard::delButtonClick);
    connect(btnSpace(), &ui::Button::clicked, this, &Keyboard::spaceButtonClick);
    connect(btnPrevPage(), &ui::Button::clicked, this, &Keyboard::prePage);
    connect(btnNextPage(), &ui::Button::clicked, this, &Keyboard::nextPage);
    connect(btnDone(), &ui::Button::clicked, this, &Keyboard::done);
    connect(this, &Keyboard::messageChanged, this, [this] { textInput()->text(message()); });
    connect(this, &Keyboard::enchChanged, this, &Keyboard::showLanguage);
    connect(this, &Popup::closed, this, &QObject::deleteLater); // made for one opening
    btnSymbols()->label(QStringLiteral("?123"));
    btnLetters()->label(QStringLiteral("ABC"));
    btnPinyin()->label(QStringLiteral("\u4e2d"));
    btnDirect()->label(QStringLiteral("EN"));
    showLanguage();

    const auto keyPage = [this](const QString& name, const Captions& first, const Captions& second,
                                const Captions& third, bool upper, bool symbols) {
        QList<ui::Set> changes;
        labelRow(changes, row1_, first, upper);
        labelRow(changes, row2_, second, upper);
        labelRow(changes, row3_, third, upper);
        if (symbols) {
            changes << ui::Set{btnSymbolToggle(), "label", name == "symbol1" ? "#+=" : "123"};
            hide(changes, {btnShift(), btnSymbols(), btnNumberDelete()});
        } else {
            changes << ui::Set{btnShift(), "selected", upper};
            hide(changes, {btnSymbolToggle(), btnLetters(), btnNumberDelete()});
        }
        return ui::ViewState{name, changes};
    };
    QList<ui::ViewState> pages{
        keyPage("lowercase", letters1, letters2, letters3, false, false),
        keyPage("uppercase", letters1, letters2, letters3, true, false),
        keyPage("symbol1", digits, symbols1Row2, symbols3, false, true),
        keyPage("symbol2", symbols2Row1, symbols2Row2, symbols3, false, true),
    };
    for (const QString& empty : {QStringLiteral("symen"), QStringLiteral("symch")}) {
        QList<ui::Set> changes;
        labelRow(changes, row1_, {});
        labelRow(changes, row2_, {});
        labelRow(changes, row3_, {});
        hide(changes, {btnShift(), btnSymbolToggle(), btnDelete(), btnSymbols(), btnLetters(), btnNumberDelete()});
        pages << ui::ViewState{empty, changes};
    }
    if (numberPage) {
        QList<ui::Set> changes;
        labelRow(changes, row1_, digits);
        labelRow(changes, row2_, {});
        labelRow(changes, row3_, {});
        hide(changes, {btnShift(), btnSymbolToggle(), btnDelete(), btnSymbols(), btnLetters()});
        changes << ui::Set{btnNumberDelete(), "visible", true} << ui::Set{btnNumberDelete(), "includeInLayout", true};
        pages << ui::ViewState{"number", changes};
    }
    btnNumberDelete()->show(false);
    defineStates(pages);
}

void Keyboard::completed()
{
    // After the opener's own steps, which follow its call of open.
    QMetaObject::invokeMethod(this, &Keyboard::init, Qt::QueuedConnection);
}

void Keyboard::init()
{
    sizeKeys();
    // A turn of the device while the keyboard is open sizes the keys for the new window.
    connect(this, &QQuickItem::widthChanged, this, &Keyboard::sizeKeys);
    connect(this, &QQuickItem::heightChanged, this, &Keyboard::sizeKeys);
    liftOwner();
    textInput()->focus();
    textInput()->placeCursor(static_cast<int>(textInput()->text().size()));
}

void Keyboard::sizeKeys()
{
    buttonWidth(static_cast<int>(width() / 10) - 9);
    buttonHeight(static_cast<int>(height() / 3 / 4) - 3);
}

void Keyboard::showLanguage()
{
    btnPinyin()->show(ench() != 1);
    btnDirect()->show(ench() == 1);
    candidateBar()->show(ench() == 1);
}

void Keyboard::insertAtCaret(const QString& text)
{
    const int at = textInput()->selectionAnchor();
    QString line = textInput()->text();
    line.insert(at, text);
    textInput()->text(line);
    textInput()->focus();
    textInput()->placeCursor(at + static_cast<int>(text.size()));
}

void Keyboard::handleButtonClick(const QString& caption)
{
    if (!mayType())
        return;
    if (ench() == 1 && charFlag() == 1) {
        if (composition_.size() < compositionLimit) {
            setComposition(composition_ + caption);
            changes();
        }
        textInput()->focus();
        return;
    }
    insertAtCaret(caption);
    textChangedByKey();
}

void Keyboard::setComposition(QString composition)
{
    composition_ = std::move(composition);
    charId()->label(composition_);
}

void Keyboard::changes()
{
    if (composition_.isEmpty())
        return;
    const auto& rows = PinyinTable::shared().rows();
    const qsizetype n = composition_.size();
    int group = 0;
    filterChar_.clear();
    for (int i = 0; i < rows.size(); ++i) {
        if (QStringView(rows[i].key).left(n) != composition_)
            continue;
        if (i > 0 && rows[i - 1].key != rows[i].key)
            ++group;
        filterChar_.push_back({i, group, rows[i].rate, rows[i].character});
    }
    std::ranges::sort(filterChar_, [](const Candidate& a, const Candidate& b) { return sortOnRate(a, b) < 0; });
    page(0);
    searchChar();
}

int Keyboard::sortOnRate(const Candidate& a, const Candidate& b)
{
    if (a.sam != b.sam)
        return a.sam < b.sam ? -1 : 1;
    if (a.rate != b.rate)
        return a.rate > b.rate ? -1 : 1;
    return a.ndx < b.ndx ? -1 : a.ndx > b.ndx ? 1 : 0;
}

void Keyboard::searchChar()
{
    const auto candidateSlots = candidates();
    for (int k = 0; k < slotCount; ++k) {
        const int entry = page() * slotCount + k;
        candidateSlots[k]->label(entry < filterChar_.size() ? filterChar_[entry].data : QString());
    }
}

void Keyboard::clearCandidates()
{
    setComposition({});
    page(0);
    filterChar_.clear();
    searchChar();
}

void Keyboard::nextPage()
{
    if (filterChar_.size() > (page() + 1) * slotCount) {
        page(page() + 1);
        searchChar();
    }
}

void Keyboard::prePage()
{
    if (page() > 0) {
        page(page() - 1);
        searchChar();
    }
}

void Keyboard::handleCharClick(int slot)
{
    const QString caption = candidates().value(slot - 1)->label();
    if (!caption.isEmpty())
        PinyinTable::shared().raise(filterChar_[page() * slotCount + slot - 1].ndx);
    insertAtCaret(caption);
    setComposition({});
    if (!caption.isEmpty())
        textChangedByKey();
}

void Keyboard::spaceButtonClick()
{
    if (ench() == 1 && charFlag() == 1) {
        setComposition({});
        const QString first = num1()->label();
        if (first.isEmpty()) {
            textInput()->focus();
            return;
        }
        PinyinTable::shared().raise(filterChar_[page() * slotCount].ndx);
        insertAtCaret(first);
    } else {
        insertAtCaret(QStringLiteral(" "));
    }
    textChangedByKey();
}

void Keyboard::delButtonClick()
{
    if (!composition_.isEmpty()) {
        setComposition(composition_.chopped(1));
        changes();
        return;
    }
    const int at = textInput()->selectionAnchor();
    if (at == 0) {
        textInput()->placeCursor(0);
        textInput()->focus();
        return;
    }
    // A whole character: never half of a surrogate pair, nor an emoji without its modifiers.
    QString line = textInput()->text();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    characters.setPosition(at);
    const auto start = static_cast<int>(std::max<qsizetype>(characters.toPreviousBoundary(), 0));
    line.remove(start, at - start);
    textInput()->text(line);
    textInput()->placeCursor(start);
    textInput()->focus();
    textChangedByKey();
}

void Keyboard::shiftButtonClick()
{
    setCurrentState(currentState() == "lowercase" ? "uppercase" : "lowercase");
    charFlag(1);
}

void Keyboard::symbolButtonClick()
{
    setCurrentState(currentState() == "symbol1" ? "symbol2" : "symbol1");
    charFlag(2);
}

void Keyboard::charButtonClick()
{
    setCurrentState("lowercase");
    charFlag(1);
    clearCandidates();
}

void Keyboard::enchButtonClick()
{
    ench(ench() == 1 ? 2 : 1);
    clearCandidates();
}

void Keyboard::keepInSight(QQuickItem* field)
{
    field_ = field;
    auto* screen = qobject_cast<ui::Screen*>(owner());
    if (!field_ || !screen || !screen->layout())
        return;
    lifted_ = screen->layout();
    liftOwner();
    // Before each frame: the form lays itself out after the tap, the keys grow with the candidate bar, and a turn
    // of the device moves both. Nothing is painted while nothing changes.
    if (window())
        connect(window(), &QQuickWindow::afterAnimating, this, &Keyboard::liftOwner);
    connect(this, &Popup::closed, this, &Keyboard::lowerOwner);
}

void Keyboard::liftOwner()
{
    QQuickItem* keys = layout() ? ui::findItem(*layout(), QStringLiteral("keyPanel")) : nullptr;
    if (!field_ || !lifted_ || !keys || !isOpen())
        return;
    // Where the field would stand without the lift, against where the keys end their slide in.
    const qreal top = field_->mapToScene(QPointF()).y() + lift_;
    const qreal bottom = top + field_->height();
    const qreal keysTop = mapToScene(QPointF(0, height() - keys->height())).y();
    constexpr qreal gap = 8;
    lift_ = std::clamp(bottom + gap - keysTop, 0.0, std::max(0.0, top - gap));
    lifted_->setY(-lift_);
}

void Keyboard::lowerOwner()
{
    if (lifted_)
        lifted_->setY(0);
    lift_ = 0;
}

void Keyboard::done()
{
    close(true, QVariantMap{{QStringLiteral("text"), textInput()->text()}});
}

} // namespace component
