#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"

#include <QQuickItem>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace component {
class Chat;
class CustomerMenu;
} // namespace component
namespace messenger {
class IndexView;
} // namespace messenger

namespace kit {

/// What the screens inside the main screen may ask of it and of its controller. Screens never include the main
/// view itself: they find this through `mainControllerView`, and `core/` implements it.
class MainView {
public:
    /// While on, only the public channel chat follows the login; the messenger panel stays put. Tests and gallery
    /// scenes may set it the other way.
    static inline bool CHAT_PUBLIC_ONLY = true;

    virtual ~MainView() = default;

    /// The view as an item: pop-ups, keyboards and dialogs open over it, at its width and height.
    virtual QQuickItem* item() = 0;

    /// The view state: "default", "videoListState", "vodViewState", "contentDetailState" and the others; the empty
    /// name selects "default".
    virtual const QString& currentState() const = 0;
    virtual void setCurrentState(const QString& name) = 0;

    /// The control bar as a whole: shown, given room and enabled, or not.
    virtual ui::Control& playerControl() = 0;
    /// The six side-panel toggles of the control bar. A side panel shows exactly while its toggle is selected;
    /// selecting one from code changes that toggle alone.
    virtual ui::Button& btnChannel() = 0;
    virtual ui::Button& btnSchedule() = 0;
    virtual ui::Button& btnVodDetail() = 0;
    virtual ui::Button& btnChat() = 0;
    virtual ui::Button& btnUser() = 0;
    virtual ui::Button& btnSetting() = 0;

    /// Parts that other screens refresh: the user menu after a login or a language change, the public chat after
    /// a login or a logout, the messenger panel after a purchase.
    virtual component::CustomerMenu* customerMenuComponent() = 0;
    virtual component::Chat* publicChat() = 0;
    virtual messenger::IndexView* chatComponent() = 0;
    /// Starts the messenger panel over, as after a purchase; nothing while it has not been made.
    virtual void initializeChatComponent() = 0;

    // The controller's operations.

    /// Plays in the main player; without a channel, the last viewed one (with its last programme) or the default.
    virtual void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
                      double seekTime) = 0;
    /// Plays muted in the picture-in-picture window.
    virtual void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                         int playListIdx, double seekTime) = 0;
    virtual void stop() = 0;
    virtual void playResume() = 0;

    /// Opens the schedule panel on `channel`, or on the last viewed channel when none is given.
    virtual void viewChannelSchedule(std::shared_ptr<model::Channel> channel) = 0;
    /// Opens the product video list with these request fields (`menu_id`, `title`, `page`, `limit`).
    virtual void viewVideoList(const QVariantMap& params) = 0;
    /// Opens the content-detail panel on what the main player plays.
    virtual void contentDetail() = 0;
    virtual void openVodView() = 0;
    virtual void closeVodView() = 0;
    /// Opens the page of that id in the page host, or the tutorial, the shop or the camera module.
    virtual void showMiscellaneous(const QString& id) = 0;
    /// Shows `url` in the in-app browser under `title`.
    virtual void openWeb(const QString& title, const QString& url) = 0;
    /// Asks for a login first when nobody is logged in.
    virtual void openBuyDialog(std::shared_ptr<model::Content> content) = 0;
    virtual void openBroadcastView() = 0;
    /// Closes every side panel and returns to "default"; with none open, shows or hides the control bar.
    virtual void clearScreen() = 0;
    virtual void changeClickSoundEffect() = 0;

    /// The message box with the progress time-out.
    virtual void showAlert(const QString& message, bool close = true, bool busy = false) = 0;
    /// The message box with a close callback; a given callback replaces the earlier one.
    virtual void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback = {}) = 0;
    /// Closes both message boxes.
    virtual void closeAlert() = 0;

    /// The logout of the plan chooser, and the logout of the account page.
    virtual void onLogout() = 0;
    virtual void doLogout() = 0;
};

/// The main view that holds `screen`: its parent documents (the screens in whose layouts it sits) are tried, for
/// at most four levels. Null from a pop-up, a keyboard or anything outside the main view.
inline MainView* mainControllerView(const QQuickItem* screen)
{
    int levels = 0;
    for (const QQuickItem* item = screen ? screen->parentItem() : nullptr; item && levels < 4;
         item = item->parentItem()) {
        if (!qobject_cast<const ui::Screen*>(item))
            continue;
        ++levels;
        if (auto* view = dynamic_cast<MainView*>(const_cast<QQuickItem*>(item)))
            return view;
    }
    return nullptr;
}

} // namespace kit
