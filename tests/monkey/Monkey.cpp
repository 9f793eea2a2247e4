/*
 * Plays a viewer with input, clock jumps and server faults drawn from one seeded generator. Each
 * step first notes which paths the client has asked for, then draws a number that picks one
 * action, and hands back a text of what was done. Targets for taps are found by walking the item
 * tree down from the window's content item, while faults are set on the noted paths. Since the
 * actions share that generator, adding, dropping or reordering a single draw changes what an
 * existing seed replays from there on.
 */
#include "Monkey.h"

#include "support/Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

namespace monkey {
namespace {

// Visible and enabled already take the parents into account in Qt Quick, but opacity() is the
// item's own value, so the walk upwards is needed to notice a faded-out ancestor. In a window 1280
// wide, a centre at x = 1279.6 rounds to 1280, one past the last pixel, and the item is left out.
bool onShow(const QQuickItem* item, const QRectF& window)
{
    if (!item->isVisible() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->opacity() <= 0)
            return false;
    // Where the tap lands, to the pixel: a centre on the far edge rounds to outside the window.
    return window.toRect().contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

bool takesTaps(const QQuickItem* item)
{
    if (item->acceptedMouseButtons() & Qt::LeftButton || item->acceptTouchEvents())
        return true;
    // Pointer handlers are plain QObject children and not child items, so childItems() would miss
    // them. Asking by class name avoids the private Qt header that declares the class.
    const auto& children = item->children();
    return std::ranges::any_of(children, [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

/// The item's name and those of the nearest named items above it, as a replay would look for it.
std::string describe(const QQuickItem* item)
{
    QStringList names;
    // Climbs towards the root and prepends, so the outermost of the at most three names comes
    // first. Unnamed items are passed over and do not count towards the three.
    for (const QQuickItem* at = item; at && names.size() < 3; at = at->parentItem())
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    // QML types carry a generated ending: "Button_QMLTYPE_12" is cut to "Button".
    const QString kind = QString::fromLatin1(item->metaObject()->className()).section("_QML", 0, 0);
    return QString("%1 %2").arg(kind, names.join('/')).toStdString();
}

// Bodies of a server that answers, but not what was asked: not JSON, cut short, of the wrong shape or types.
const char* const wrongBodies[] = {
    "",
    "<html><body>Bad gateway</body></html>",
    "{\"rcode\":1",
    "[]",
    "{}",
    "null",
    "{\"rcode\":1}",
    "{\"rcode\":\"1\",\"message\":[]}",
    "{\"rcode\":0,\"message\":\"Refused\"}",
    "{\"rcode\":-1,\"message\":12}",
    "{\"rcode\":1,\"data\":null,\"list\":null,\"result\":null}",
    "{\"rcode\":1,\"data\":[],\"list\":{},\"result\":\"x\"}",
    "{\"rcode\":1,\"data\":{\"list\":[null,1,\"x\",{}]},\"list\":[null,{},[]]}",
    "{\"rcode\":1,\"list\":[{\"channel_id\":null,\"res_list\":{},\"play_list\":7}]}",
    "{\"rcode\":1e400,\"total\":-99999999999,\"count\":1e300}",
    "{\"rcode\":1,\"status\":1,\"iscom\":1,\"customer_id\":{},\"token\":[]}",
    "\xff\xfe\x00{\"rcode\":1}",
};

} // namespace

// Apart from the seed everything is held by reference, so the window, the clock and both servers
// must outlive the monkey.
Monkey::Monkey(std::uint64_t seed, QQuickWindow& window, support::ManualClock& clock, demo::HttpServer& http,
               demo::MediaServer& media)
    : random_(seed), window_(window), clock_(clock), http_(http), media_(media)
{
}

std::string Monkey::step()
{
    // Comes before the draw, so that a fault set in this step can already hit a path that the
    // previous step made the client ask for.
    learnPaths();
    // The bounds below are running totals, so the chance of an action is the gap to the bound
    // before it: 38 in 100 for an item, 46 - 38 = 8 for a tap anywhere, and the 7 left over for
    // waiting. Moving one bound changes two chances.
    const int roll = below(100);
    if (roll < 38)
        return tapItem();
    if (roll < 46)
        return tapAnywhere();
    if (roll < 50)
        return drag();
    if (roll < 65)
        return pressKey();
    if (roll < 70)
        return type();
    if (roll < 72)
        return signIn();
    if (roll < 82)
        return jumpClock();
    if (roll < 90)
        return upsetServer();
    if (roll < 92)
        return slowMedia();
    if (roll < 93)
        return turn();
    return wait();
}

QList<QQuickItem*> Monkey::tappable() const
{
    const QRectF area(QPointF(), window_.size());
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{window_.contentItem()};
    while (!pending.empty()) {
        QQuickItem* item = pending.takeLast();
        // A hidden item hides all that is below it, so its whole subtree is skipped.
        if (!item->isVisible())
            continue;
        if (onShow(item, area) && takesTaps(item))
            found << item;
        // Children are searched even when the item itself was not taken: one without a size, or
        // with its centre off the window, can still have children on show.
        pending << item->childItems();
    }
    return found;
}

QPoint Monkey::anywhere()
{
    // Braces fix the order of evaluation, x before y. As arguments in parentheses the two draws
    // could be swapped by another compiler, and a seed would give other points.
    return {below(window_.width()), below(window_.height())};
}

std::string Monkey::tapItem()
{
    const QList<QQuickItem*> items = tappable();
    if (items.empty())
        return tapAnywhere();
    // Kept in the order of the tree walk. The hash set is only asked whether it contains an item,
    // so its own order has no influence on the choice.
    QList<QQuickItem*> fresh;
    for (QQuickItem* item : items)
        if (!seen_.contains(item))
            fresh << item;
    // Replaced as a whole at each tap, not added to. The pointers may outlive their items, so they
    // must only be compared and never followed.
    seen_ = QSet<const QQuickItem*>(items.cbegin(), items.cend());
    // On a coin toss the choice is narrowed to the new items, else it is made among all, new ones
    // included. With nothing new the toss is not drawn at all. On the first tap every item is new.
    const QList<QQuickItem*>& choices = !fresh.empty() && below(2) ? fresh : items;
    QQuickItem* item = choices[below(static_cast<int>(choices.size()))];
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // Put together before the click, because the click may destroy the item.
    const std::string what = "tap " + describe(item) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, at);
    // An impatient finger taps again before the first tap's work is done.
    if (below(8) == 0) {
        // Goes to the same point rather than to the item, which the first click may have moved or
        // removed.
        QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, at);
        return "double " + what;
    }
    return what;
}

std::string Monkey::tapAnywhere()
{
    const QPoint at = anywhere();
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, at);
    return "tap at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

std::string Monkey::drag()
{
    const QPoint from = anywhere();
    const QPoint to = anywhere();
    constexpr int Steps = 8;
    QTest::mousePress(&window_, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= Steps; ++step) {
        // Multiplies before dividing, so that rounding does not add up and the eighth move lands
        // exactly on the end. From x = 0 to 100 the moves go to 13, 25, 38, 50, 63, 75, 88 and
        // 100. The 16 ms before each one spread the drag over time.
        QTest::mouseMove(&window_, from + (to - from) * step / Steps, 16);
        support::processEvents();
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, Qt::NoModifier, to, 16);
    return "drag " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to " + std::to_string(to.x()) + "," +
           std::to_string(to.y());
}

std::string Monkey::pressKey()
{
    // Esc is the posed device's Back key.
    static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right,     Qt::Key_Up,    Qt::Key_Down,
                                   Qt::Key_Escape,   Qt::Key_Back,      Qt::Key_Enter, Qt::Key_Return,
                                   Qt::Key_Tab,      Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Menu,
                                   Qt::Key_Delete,   Qt::Key_Home,      Qt::Key_End,   Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_MediaPlay, Qt::Key_Select};
    // Half the presses are keys from the table, a fifth are digits and the remaining three tenths
    // letters.
    const int roll = below(10);
    Qt::Key key;
    QString text;
    if (roll < 5) {
        key = pick(keys);
    } else if (roll < 7) {
        key = static_cast<Qt::Key>(Qt::Key_0 + below(10));
        text = QChar('0' + (key - Qt::Key_0));
    } else {
        key = static_cast<Qt::Key>(Qt::Key_A + below(26));
        text = QChar('a' + (key - Qt::Key_A));
    }
    QTest::keyClick(&window_, key, Qt::NoModifier);
    return "key " + QKeySequence(key).toString().toStdString();
}

std::string Monkey::type()
{
    // Now and then what a viewer would type: the stand-ins' accounts, so that the monkey gets past the login too.
    static const char* const words[] = {
        "viewer@zelvo.test", "zelvo-demo-1", "newcomer@zelvo.test", "zelvo-demo-2", "news", "101", "a", "Ünïcødé 电视"};
    QString text;
    if (below(3) == 0) {
        text = QString::fromUtf8(pick(words));
    } else {
        const int length = 1 + below(12);
        for (int index = 0; index < length; ++index) {
            // The last character takes two UTF-16 units, and each can be drawn alone; typeText
            // leaves such halves out. The size is lowered by one so that the closing null is never
            // drawn.
            static const char16_t characters[] = u"abcxyzABC0129 @._-'\"%&<>\\/\u00e9\u4e2d\U0001F600";
            text += QChar(characters[below(std::size(characters) - 1)]);
        }
    }
    typeText(text);
    return "type \"" + text.toStdString() + "\"";
}

void Monkey::typeText(const QString& text)
{
    for (const QChar character : text) {
        if (character.isSurrogate())
            continue;
        // The character travels as the event's text with no key code, since many of these, such as
        // an accented letter or a Chinese one, have no key of their own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QGuiApplication::sendEvent(&window_, &press);
        QGuiApplication::sendEvent(&window_, &release);
    }
    support::processEvents();
}

// Later children are looked at first, so of two items with the same name under one parent the
// later one is found, which by default is painted on top.
QQuickItem* Monkey::shown(const QString& name) const
{
    const QRectF area(QPointF(), window_.size());
    QList<QQuickItem*> pending{window_.contentItem()};
    while (!pending.empty()) {
        QQuickItem* item = pending.takeLast();
        if (!item->isVisible())
            continue;
        if (item->objectName() == name && onShow(item, area))
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

void Monkey::tapAt(QQuickItem* item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, at);
    // Lets the tap take effect before the caller looks for what it opened or closed.
    support::processEvents();
}

void Monkey::fill(QQuickItem* field, const QString& text)
{
    tapAt(field);
    // Whatever the monkey typed there before goes first.
    QTest::keyClick(&window_, Qt::Key_End);
    // The cursor has to stand at the end for this, hence the End key before it. It clears up to 64
    // characters.
    for (int left = 0; left < 64; ++left)
        QTest::keyClick(&window_, Qt::Key_Backspace);
    typeText(text);
    // Looked up only now, because the button need not have been there before the field was tapped.
    if (QQuickItem* done = shown("btnDone"))
        tapAt(done);
}

std::string Monkey::signIn()
{
    // The same dialog also signs up and changes passwords: back to its login form first.
    if (QQuickItem* back = shown("btnBackToLogin"))
        tapAt(back);
    QQuickItem* email = shown("email");
    // Both fields without a repeated password mean the login form. Anything else is no place to
    // sign in, and the step is spent on an ordinary tap.
    if (!email || !shown("password") || shown("repassword"))
        return tapItem();
    static const std::pair<const char*, const char*> accounts[] = {{"viewer@zelvo.test", "zelvo-demo-1"},
                                                                   {"newcomer@zelvo.test", "zelvo-demo-2"}};
    const auto& [address, secret] = pick(accounts);
    fill(email, QString::fromUtf8(address));
    // Searched again and not remembered from the check above, as filling in the address has
    // processed events that may have changed the form.
    if (QQuickItem* password = shown("password"))
        fill(password, QString::fromUtf8(secret));
    if (QQuickItem* submit = shown("btn_submit"))
        tapAt(submit);
    return std::string("sign in as ") + address;
}

std::string Monkey::jumpClock()
{
    // One jump in ten moves the date, by -1000 to 1000 days; the others let 16 ms to 65 s pass on
    // the test clock.
    if (below(10) == 0) {
        // The calendar moves (a new time zone, a corrected clock) without any time passing.
        const qint64 days = below(2001) - 1000;
        clock_.setNow(clock_.now().addDays(days));
        return "calendar by " + std::to_string(days) + " days";
    }
    static const int spans[] = {16, 100, 500, 1000, 2000, 5000, 10000, 11000, 30000, 65000};
    const int span = pick(spans);
    clock_.advance(base::Milliseconds(span));
    return "clock by " + std::to_string(span) + " ms";
}

// The set answers whether a path is known, while the list keeps the order of first requests. Draws
// index the list, since the order of a QSet can differ from one process to the next.
void Monkey::learnPaths()
{
    for (const demo::Received& request : http_.received())
        if (!paths_.contains(request.path)) {
            paths_.insert(request.path);
            pathList_ << request.path;
        }
    http_.forget();
}

std::string Monkey::upsetServer()
{
    // Until the client has asked for something there is no path to upset, and a draw below zero
    // choices would have no valid range.
    if (pathList_.empty())
        return wait();
    // A whole area now and then, else one path.
    QString path = pathList_[below(static_cast<int>(pathList_.size()))];
    // A leading slash makes section 0 empty, so sections 0 to 1 of "/a/b/c" are "/a", and the
    // fault is set on "/a/". mendServers builds the same prefix and must be changed together with
    // this.
    if (below(4) == 0)
        path = path.section('/', 0, 1) + '/';
    demo::Fault fault;
    // Put right as often as upset, so that the client also gets past what failed.
    fault.kind = below(2) ? demo::Fault::None : static_cast<demo::Fault::Kind>(1 + below(4));
    switch (fault.kind) {
    case demo::Fault::Late:
        // From 20 to 1519 ms, in real time and not on the test clock.
        fault.delay = std::chrono::milliseconds(20 + below(1500));
        break;
    case demo::Fault::Wrong:
        fault.body = pick(wrongBodies);
        break;
    case demo::Fault::Failing:
        fault.body = below(2) ? QByteArray("{\"rcode\":0,\"message\":\"Internal error\"}") : QByteArray();
        break;
    default:
        break;
    }
    http_.setFault(path, fault);
    ++faultsSet_;
    // Indexed by the fault's kind, so the words must stand in the order of the enum's values, with
    // None at 0.
    static const char* const kinds[] = {"mend", "late", "wrong", "silent", "failing"};
    std::string what = std::string(kinds[fault.kind]) + " " + path.toStdString();
    if (fault.kind == demo::Fault::Late)
        what += " by " + std::to_string(fault.delay.count()) + " ms";
    if (fault.kind == demo::Fault::Wrong)
        what += " with " + fault.body.left(40).toStdString();
    return what;
}

std::string Monkey::slowMedia()
{
    // Zero means no limit. It stands in the table twice, so a third of the draws bring back full
    // speed.
    static const qint64 rates[] = {0, 0, 500, 20'000, 150'000, 1'000'000};
    const qint64 rate = pick(rates);
    media_.setThrottle(rate);
    return rate ? "media at " + std::to_string(rate) + " bytes/s" : std::string("media at full speed");
}

// Does not track which faults are in force: it clears each learned path and the area above it, the
// two forms that upsetServer can have used.
void Monkey::mendServers()
{
    media_.setThrottle(0);
    for (const QString& path : std::as_const(pathList_)) {
        http_.setFault(path, {});
        http_.setFault(path.section('/', 0, 1) + '/', {});
    }
}

std::string Monkey::turn()
{
    static const QSize shapes[] = {{1280, 720}, {720, 1280}, {1024, 768}, {800, 480}, {480, 800}};
    const QSize shape = pick(shapes);
    // Has to be read before the resize, as it is what tells the items that filled the window from
    // the rest. An item of any other size keeps it.
    const QSize before = window_.size();
    window_.resize(shape);
    const auto children = window_.contentItem()->childItems();
    for (QQuickItem* child : children)
        if (child->size() == QSizeF(before))
            child->setSize(shape);
    return "turn to " + std::to_string(shape.width()) + "x" + std::to_string(shape.height());
}

std::string Monkey::wait()
{
    // Real time, in which the servers' answers and the players' pictures arrive.
    const int span = 5 + below(200);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < span)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    support::processEvents();
    return "wait " + std::to_string(span) + " ms";
}

} // namespace monkey
