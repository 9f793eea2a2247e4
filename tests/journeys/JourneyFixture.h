#pragma once

#include "ZelvoDemos.h"
#include "component/VideoListExt.h"
#include "component/VodView.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <functional>
#include <memory>

namespace journeys {

/// The whole client in an offscreen window against the in-process stand-ins, on the system's clock so that the
/// players run as they do for a viewer. Tests walk it with taps on what shows and keys of the on-screen keyboard.
class JourneyTest : public support::ServiceClientTest, public testing::WithParamInterface<QSize> {
protected:
    /// At the window size of the test's parameter.
    JourneyTest();
    ~JourneyTest() override;

    /// Starts a client on what is stored and waits for its main view.
    void startClient();
    /// Ends the client and every process-wide object, as leaving the program does; what is stored stays.
    void quitClient();

    core::MainControllerView& view() { return *splash_->mainView(); }
    // What the journeys read of the main view's parts, in one place.
    /// The catalogue and the product video list, once their states were entered.
    component::VodView* catalogue() const;
    component::VideoListExt* videoList() const;
    /// The channel and the item that the main player was last handed; null before.
    std::shared_ptr<model::Channel> playingChannel() const;
    std::shared_ptr<model::Content> playingItem() const;
    /// How often the main player's picture has started running since the client started.
    int picturesStarted() const { return picturesStarted_; }
    core::MainController& controller() { return *view().controller(); }
    zelvo::ZelvoDemos& splash() { return *splash_; }

    /// The item of that name that is on show, the one in front when several are; null when none is.
    QQuickItem* shown(const QString& name);
    bool showing(const QString& name)
    {
        return support::eventually([&] { return shown(name); }, 5s);
    }
    /// Waits for the item of that name to show and taps it.
    void tap(const QString& name);
    /// Taps the item of that name inside the one of `container`'s name that is on show.
    void tapIn(const QString& container, const QString& name);
    /// Whether the item of `container`'s name that is on show holds this text.
    bool showsTextIn(const QString& container, const QString& text);
    /// Swipes the page that holds this text up, as often as it takes, until the text shows: on a short window.
    void swipeTo(const QString& text);
    /// The same for the item of that name, such as a button at the foot of a page.
    void swipeToItem(const QString& name);
    /// Taps the item on show that holds exactly this text, as a finger on a row's label does.
    void tapText(const QString& text);
    /// Taps a text field, types `text` on the form keyboard that opens over it, and closes that with Done.
    void typeInto(const QString& field, const QString& text);
    /// Whether some item on show holds exactly this text.
    bool showsText(const QString& text);
    /// Waits for a request to `path` to have been asked `count` times, and for its answer to be handled.
    void answered(const QString& path, int count = 1);
    /// Whether the window shows the colour in the middle of the video area.
    bool videoShows(const QColor& colour);

    support::Stage stage;

private:
    void swipe(QPoint from, QPoint by);
    void swipeUntil(QQuickItem& target, const std::function<bool()>& onShow, const std::string& what);
    QQuickItem* holding(const QString& text);

    std::unique_ptr<zelvo::ZelvoDemos> splash_;
    int picturesStarted_ = 0;
};

/// The two sizes the look holds at: a tablet's and a small phone's.
inline const auto screenSizes = testing::Values(QSize(1280, 720), QSize(800, 480));
/// Those, and a phone's held upright.
inline const auto allSizes = testing::Values(QSize(1280, 720), QSize(800, 480), QSize(720, 1280), QSize(480, 800));

inline std::string sizeName(const testing::TestParamInfo<QSize>& size)
{
    return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
}

} // namespace journeys
