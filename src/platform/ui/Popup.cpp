/*
 * Puts a pop-up into the window's content item, keeps it aligned with its owner while open, and
 * watches the window for presses outside it. open() makes the connections and installs the filter;
 * close() takes both down before it hides the pop-up and reports the result.
 */
#include "platform/ui/Popup.h"

#include <QQuickWindow>

namespace ui {
namespace {
// Above the screens of the window; each newer pop-up above the older ones.
constexpr qreal popupLayer = 1000;
// Shared by all pop-ups and only ever raised: the first one opened gets 1001.
qreal nextZ = popupLayer;
} // namespace

Popup::Popup(QObject* owner)
{
    setParent(owner);
    setVisible(false);
}

void Popup::open(QQuickItem* owner, bool modal)
{
    if (open_ || !owner)
        return;
    owner_ = owner;
    QQuickItem* layer = owner->window() ? owner->window()->contentItem() : owner;
    if (size().isEmpty())
        setSize(owner->size());
    // Decided once at opening: a pop-up that its opener sized differently keeps that size when the
    // owner resizes.
    fitsOwner_ = size() == owner->size();
    setParentItem(layer);
    setZ(++nextZ);
    // Comes after setParentItem(), because the position is mapped into the parent's coordinates.
    follow();
    setAcceptedMouseButtons(modal ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(modal);
    watched_ = window();
    if (watched_)
        watched_->installEventFilter(this);
    setVisible(true);
    open_ = true;
    emit isOpenChanged();
}

void Popup::close(bool commit, const QVariant& data)
{
    if (!open_)
        return;
    // Cleared first, so a close() from a handler of the signals below returns at once.
    open_ = false;
    if (watched_)
        watched_->removeEventFilter(this);
    for (const auto& connection : std::exchange(following_, {}))
        disconnect(connection);
    setVisible(false);
    setParentItem(nullptr);
    emit isOpenChanged();
    emit closed(commit, data);
}

void Popup::follow()
{
    const auto place = [this] {
        if (owner_ && parentItem())
            setPosition(parentItem()->mapFromItem(owner_, QPointF()));
    };
    place();
    for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged})
        following_ << connect(owner_, signal, this, place);
    // One that covers its owner keeps covering it, through a turn of the device or a new window size.
    const auto fit = [this] {
        if (owner_ && fitsOwner_)
            setSize(owner_->size());
    };
    for (auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        following_ << connect(owner_, signal, this, fit);
}

bool Popup::eventFilter(QObject* watched, QEvent* event)
{
    if (open_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        const auto* press = static_cast<QPointerEvent*>(event);
        if (!press->points().isEmpty() && !contains(mapFromScene(press->points().first().scenePosition())))
            emit pressedOutside();
    }
    // Reporting the press does not consume it: the base filter lets it go on to what it landed on.
    return QQuickItem::eventFilter(watched, event);
}

void Popup::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // modal: nothing below gets it
}

void Popup::touchEvent(QTouchEvent* event)
{
    event->accept();
}

} // namespace ui
