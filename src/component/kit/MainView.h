#pragma once

#include "model/Channel.h"
#include "model/Program.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickItem;

namespace kit {

/// What the screens placed in the main view may ask of it and of its controller. Screens never include the main
/// view itself: they find this through `mainControllerView`.
class MainView {
public:
    virtual ~MainView() = default;

    /// The main controller's CHAT_PUBLIC_ONLY: whether only the public channel chat follows a login.
    virtual bool chatPublicOnly() const = 0;

    /// The item that pop-ups, keyboards and full-screen modules open over, and whose size they take.
    virtual QQuickItem* viewItem() = 0;

    /// One of the view's seven states; the empty name is "default".
    virtual QString currentState() const = 0;
    virtual void setState(const QString& name) = 0;

    /// The control bar, which screens hide while one of their keyboards covers the view.
    virtual void showControlBar(bool shown) = 0;
    /// Opens the channel menu from code, leaving the other side panels as they are.
    virtual void selectChannelToggle() = 0;
    /// Whether the chat panel is open: the public chats poll only then.
    virtual bool chatPanelOpen() const = 0;

    virtual void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
                      double seekTime) = 0;
    virtual void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                         int playListIdx, double seekTime) = 0;
    virtual void stop() = 0;
    virtual void changeResolution(int index) = 0;
    virtual void autoResToggle(bool on) = 0;

    virtual void openWeb(const QString& title, const QString& address) = 0;
    virtual void viewChannelSchedule(std::shared_ptr<model::Channel> channel) = 0;
    virtual void viewVideoList(const QVariantMap& params) = 0;
    virtual void closeVodView() = 0;
    /// A page of the page host, a web page or a module, by the user menu's ids.
    virtual void openPage(const QString& pageId) = 0;
    /// "language", "videoFormat", "feedback", "payment" or "package".
    virtual void openDialog(const QString& name) = 0;

    virtual void showAlert(const QString& message, bool close, bool busy) = 0;
    virtual void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback) = 0;
    virtual void closeAlert() = 0;
    virtual void clearScreen() = 0;
    virtual void changeClickSoundEffect() = 0;
    virtual void doLogout() = 0;
};

/// How many parent documents a screen climbs to find the main view.
constexpr int MAIN_VIEW_LEVELS = 4;

/// The main view that `screen` stands in: the first of its parent documents (the screens in whose layouts it and
/// they are declared), at most four levels up. Null when the chain ends sooner, as it does from a pop-up.
MainView* mainControllerView(const QQuickItem* screen);

} // namespace kit
