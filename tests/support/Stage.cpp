/*
 * Puts a screen in a real window and drives it as a viewer would, with clicks and key events.
 * Items are looked up by object name in the visual tree. Before a tap the stage waits until the
 * item has stopped moving and fading, then checks that it can be seen, and settles again
 * afterwards so that the effects are in place when the call returns.
 */
#include "support/Stage.h"

#include "support/Waiting.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace support {
namespace {

// An item counts as shown when its centre lies in the window, even if its edges do not. Opacity is
// checked up through the parents, because isVisible() stays true for transparent items.
bool shown(const QQuickItem* item)
{
    if (!item->isVisible() || !item->window())
        return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->opacity() <= 0)
            return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return !area.isEmpty() && QRectF(QPointF(), item->window()->size()).contains(area.center());
}

// Opacities multiply down the tree: an item at 0.5 in a parent at 0.5 gives 0.25. A fade on any
// parent is therefore noticed.
qreal strength(const QQuickItem* item)
{
    qreal opacity = 1;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

} // namespace

Stage::Stage(QSize size) : window_(std::make_unique<QQuickWindow>())
{
    window_->resize(size);
    window_->setColor(Qt::black);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

Stage::~Stage()
{
    // Screens placed here belong to the test; they leave before the window does.
    const auto children = root().childItems();
    for (QQuickItem* child : children)
        child->setParentItem(nullptr);
}

void Stage::show(QQuickItem& screen)
{
    screen.setParentItem(&root());
    screen.setSize(root().size());
    settle();
}

QQuickItem* Stage::find(const QString& name) const
{
    return find(name, *window_->contentItem());
}

// Searches level by level and includes the starting item, so of several items with one name the
// one nearest the start is found.
QQuickItem* Stage::find(const QString& name, QQuickItem& within)
{
    // Through the visual tree: screens and pop-ups are placed there without becoming QObject children.
    QList<QQuickItem*> pending{&within};
    while (!pending.empty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

bool Stage::showing(const QString& name)
{
    QQuickItem* item = find(name);
    return item && rest(item) && shown(item);
}

void Stage::settle()
{
    // Events come first, as they may schedule a polish; the polish may in turn queue events, which
    // the last call handles.
    processEvents();
    if (QQuickTest::qIsPolishScheduled(window_.get())) {
        EXPECT_TRUE(QQuickTest::qWaitForPolish(window_.get()));
    }
    processEvents();
}

void Stage::tap(const QString& name)
{
    settle();
    QQuickItem* item = find(name);
    if (!item) {
        ADD_FAILURE() << "Nothing named " << name.toStdString() << " is on the stage";
        return;
    }
    tap(item);
}

bool Stage::rest(QQuickItem* item)
{
    // What slides or fades in has come to rest when it keeps its place and strength for a few frames.
    std::pair<QPointF, qreal> last{{-1, -1}, -1};
    QElapsedTimer still;
    still.start();
    return eventually(
        [&] {
            settle();
            const std::pair<QPointF, qreal> now{item->mapToScene(QPointF()), strength(item)};
            if (std::exchange(last, now) != now)
                still.restart();
            // Rest means 50 ms without a change. A hidden item ends the wait at once, so callers
            // check shown() as well. False means it was still changing after 3 seconds.
            return !item->isVisible() || still.elapsed() >= 50;
        },
        3s);
}

void Stage::tap(QQuickItem* item)
{
    if (!rest(item) || !shown(item) || !item->isEnabled()) {
        ADD_FAILURE() << item->objectName().toStdString() << " is not on show to be tapped";
        return;
    }
    tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

void Stage::tapAt(QPoint point)
{
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void Stage::type(const QString& text)
{
    settle();
    // One key event for each character, as a keyboard with an input method sends them.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // Sends whole graphemes: a letter with a combining accent is one event. For "ab" the
    // boundaries are 1, 2 and then -1, which ends the loop; empty text sends nothing.
    for (qsizetype start = 0, end = characters.toNextBoundary(); end != -1;
         start = end, end = characters.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QGuiApplication::sendEvent(window_.get(), &press);
        QGuiApplication::sendEvent(window_.get(), &release);
    }
    settle();
}

void Stage::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(window_.get(), key, modifiers);
    settle();
}

} // namespace support
