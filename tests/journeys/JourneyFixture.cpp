/*
 * Walks a running client as a viewer would, with taps, drags and keys sent through the stage, and
 * reads back what the window shows. The main view that startClient() waits for has to exist before
 * the accessors are used, as they dereference it unchecked. Lookups go through the visual tree
 * from the stage's root and keep the last item that passes, by name or by exact text. shown() and
 * holding() look once, while showing(), showsText() and answered() repeat a check until it holds
 * or time runs out, so the gestures wait with the latter and then fetch the item with the former.
 */
#include "JourneyFixture.h"

#include "media/PlayerView.h"
#include "platform/base/Instance.h"

#include <QTest>

namespace journeys {
namespace {

// An item counts by its centre, not by its whole area: in the window, one 100 wide at x = -40 has
// its centre at 10 and passes, one at x = -60 has it at -10 and does not.
bool onShow(const QQuickItem* item)
{
    // Qt reports visibility and enabling with the ancestors taken into account, but opacity per
    // item, hence the walk up the parents below.
    if (!item->isVisible() || !item->isEnabled() || !item->window())
        return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->opacity() <= 0)
            return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (area.isEmpty() || !QRectF(QPointF(), item->window()->size()).contains(area.center()))
        return false;
    // A list's rows beyond its edge, or the pages of a swipe beside the one shown, are clipped away.
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (at->clip() && !at->mapRectToScene(QRectF(0, 0, at->width(), at->height())).contains(area.center()))
            return false;
    return true;
}

// Depth first, a parent before its children, so a caller that overwrites its result at each match
// ends up with the last one in the tree.
void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& take)
{
    take(item);
    for (QQuickItem* child : item->childItems())
        collect(child, take);
}

} // namespace

JourneyTest::JourneyTest() : stage(GetParam()) {}

JourneyTest::~JourneyTest()
{
    // A test may have ended the client itself, or never started one; splash_ is null in both
    // cases.
    if (splash_)
        quitClient();
}

void JourneyTest::startClient()
{
    // To start again within a test, call quitClient() first: assigning over a live client would
    // skip its ordered teardown.
    splash_ = std::make_unique<zelvo::ZelvoDemos>();
    stage.show(*splash_);
    ASSERT_EVENTUALLY(splash_->mainView() && splash_->mainView()->controller());
    picturesStarted_ = 0;
    // With the view as context the connection ends when quitClient() deletes the view, and a
    // restarted client counts from zero.
    QObject::connect(view().playerView(), &media::PlayerView::playerEvent, &view(),
                     [this](const media::PlayerEvent& event) {
                         if (event.type == media::PlayerEvent::PLAYING)
                             ++picturesStarted_;
                     });
    stage.settle();
}

component::VodView* JourneyTest::catalogue() const
{
    return splash_->mainView()->vodViewFrame();
}

component::VideoListExt* JourneyTest::videoList() const
{
    return splash_->mainView()->videoListComponent();
}

std::shared_ptr<model::Channel> JourneyTest::playingChannel() const
{
    return splash_->mainView()->playerView()->channel();
}

std::shared_ptr<model::Content> JourneyTest::playingItem() const
{
    return splash_->mainView()->playerView()->getContent();
}

void JourneyTest::quitClient()
{
    // The view goes while its window still renders, so that the window takes back its pictures.
    delete splash_->mainView();
    // grabWindow() renders a frame even when no update is due, which gives the scene graph its
    // chance to release what the deleted view held.
    for (int frame = 0; frame < 2; ++frame) {
        stage.window().grabWindow();
        support::processEvents();
    }
    splash_.reset();
    support::processEvents();
    // Process-wide objects go last, after the view and the splash are gone.
    base::destroyInstances();
    support::processEvents();
}

QQuickItem* JourneyTest::shown(const QString& name)
{
    stage.settle();
    // Pop-ups and overlays come later in the visual tree than what they cover.
    QQuickItem* front = nullptr;
    collect(&stage.root(), [&](QQuickItem* item) {
        if (item->objectName() == name && onShow(item))
            front = item;
    });
    return front;
}

void JourneyTest::tap(const QString& name)
{
    // A failure here is recorded but does not end the test; the steps after it still run.
    if (!showing(name)) {
        ADD_FAILURE() << name.toStdString() << " is not on show to be tapped";
        return;
    }
    stage.tap(shown(name));
}

void JourneyTest::tapIn(const QString& container, const QString& name)
{
    // The wait is for the container alone; the inner item is looked up once, when the container
    // shows.
    QQuickItem* within = showing(container) ? shown(container) : nullptr;
    QQuickItem* item = within ? support::Stage::find(name, *within) : nullptr;
    if (!item) {
        ADD_FAILURE() << "no " << name.toStdString() << " in " << container.toStdString() << " on show";
        return;
    }
    stage.tap(item);
}

void JourneyTest::typeInto(const QString& field, const QString& text)
{
    tap(field);
    ASSERT_TRUE(showing("btnDone")) << "no keyboard opened for " << field.toStdString();
    // Select all and delete first, so that the text replaces what the field held instead of adding
    // to it.
    stage.press(Qt::Key_A, Qt::ControlModifier);
    stage.press(Qt::Key_Backspace);
    stage.type(text);
    tap("btnDone");
    stage.settle();
}

QQuickItem* JourneyTest::holding(const QString& text)
{
    stage.settle();
    QQuickItem* front = nullptr;
    // An item without a text property yields an empty string here, so this lookup is of use for
    // non-empty texts only.
    collect(&stage.root(), [&](QQuickItem* item) {
        if (onShow(item) && item->property("text").toString() == text)
            front = item;
    });
    return front;
}

bool JourneyTest::showsText(const QString& text)
{
    return support::eventually([&] { return holding(text); }, 5s);
}

bool JourneyTest::showsTextIn(const QString& container, const QString& text)
{
    return support::eventually(
        [&] {
            // The container is fetched anew at each try, as it may be replaced meanwhile. Texts
            // inside it count even when scrolled out of view, since onShow() is not asked of them.
            QQuickItem* within = shown(container);
            bool found = false;
            if (within)
                collect(within, [&](QQuickItem* item) { found = found || item->property("text").toString() == text; });
            return found;
        },
        5s);
}

void JourneyTest::swipe(QPoint from, QPoint by)
{
    constexpr int Steps = 20;
    QTest::mousePress(&stage.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing keeps rounding from adding up: for a drag by -160, step 10
        // of 20 lies at exactly -80.
        QTest::mouseMove(&stage.window(), from + by * step / Steps, 16);
        stage.settle();
    }
    // A finger that rests before it lifts does not fling the page on.
    QTest::mouseMove(&stage.window(), from + by, 100);
    QTest::mouseRelease(&stage.window(), Qt::LeftButton, Qt::NoModifier, from + by, 100);
    stage.settle();
}

void JourneyTest::swipeTo(const QString& text)
{
    QQuickItem* target = nullptr;
    collect(&stage.root(), [&](QQuickItem* item) {
        // The target is still clipped away, so isVisible() has to do here; onShow() would reject
        // it.
        if (item->isVisible() && item->property("text").toString() == text)
            target = item;
    });
    if (!target) {
        ADD_FAILURE() << "nothing holds " << text.toStdString();
        return;
    }
    swipeUntil(
        *target, [&] { return holding(text) != nullptr; }, text.toStdString());
}

void JourneyTest::swipeToItem(const QString& name)
{
    QQuickItem* target = nullptr;
    collect(&stage.root(), [&](QQuickItem* item) {
        if (item->isVisible() && item->objectName() == name)
            target = item;
    });
    if (!target) {
        ADD_FAILURE() << "nothing is named " << name.toStdString();
        return;
    }
    swipeUntil(
        *target, [&] { return shown(name) != nullptr; }, name.toStdString());
}

void JourneyTest::swipeUntil(QQuickItem& target, const std::function<bool()>& onShow, const std::string& what)
{
    // Already in view on a window tall enough: there is nothing to swipe.
    if (onShow())
        return;
    // The page is the scroller around the target that has more to show than fits.
    QQuickItem* page = target.parentItem();
    // The extra pixel passes over scrollers whose content fits but for rounding: 400.5 of content
    // in a height of 400 does not count, and the search goes on outwards.
    while (page &&
           !(page->inherits("QQuickFlickable") && page->property("contentHeight").toDouble() > page->height() + 1))
        page = page->parentItem();
    EXPECT_TRUE(page) << "nothing scrolls to " << what;
    // Near the page's left edge, where its labels are, so that the finger takes no slider or switch with it.
    for (int swipes = 0; swipes < 6 && page && !onShow(); ++swipes) {
        // The drag stays within the page: at a height of 480 it starts at 360 and ends at 200. Six
        // such swipes cover at most about two page heights.
        const QPointF start = page->mapToScene(QPointF(page->width() / 8, page->height() * 3 / 4));
        swipe(start.toPoint(), {0, -int(page->height() / 3)});
    }
    EXPECT_TRUE(onShow()) << what << " stays out of view";
}

void JourneyTest::tapText(const QString& text)
{
    if (!showsText(text)) {
        ADD_FAILURE() << "nothing on show holds " << text.toStdString();
        return;
    }
    stage.tap(holding(text));
}

void JourneyTest::answered(const QString& path, int count)
{
    // The count covers the requests received so far, not those since this call: to wait for a
    // repeated request, pass 2, as one earlier request would satisfy the default at once.
    ASSERT_EVENTUALLY(servers.http().receivedAt(path).size() >= count);
    // The answer follows on the same connection; let it arrive and be handled.
    for (int i = 0; i < 20; ++i)
        support::processEvents();
    stage.settle();
}

bool JourneyTest::videoShows(const QColor& colour)
{
    return support::eventually(
        [&] {
            const QImage picture = stage.window().grabWindow();
            // Right of the channel menu and above the control bar, in the video area, which stands on top of a
            // window held upright.
            const QQuickItem* video = stage.find("mainPlayer");
            // For a video area filling 1280x720 this is (768, 288). The scene position serves
            // directly as a pixel position, which holds at a device pixel ratio of 1.
            const QPointF spot = video->mapToScene(QPointF(video->width() * 3 / 5, video->height() * 2 / 5));
            const QColor seen = picture.pixelColor(spot.toPoint());
            // Encoding and scaling shift colours a little, so each component may be off by 40: a
            // red of 220 passes from 180 up, while a blue picture with a red of 30 fails.
            return std::abs(seen.red() - colour.red()) <= 40 && std::abs(seen.green() - colour.green()) <= 40 &&
                   std::abs(seen.blue() - colour.blue()) <= 40;
        },
        20s);
}

} // namespace journeys
