#pragma once

#include "component/kit/MainView.h"
#include "platform/ui/Screen.h"

namespace gallery {

/// What lies under a scene: a still of a programme, as the client shows one behind its panels. It stands in for
/// the main view that holds the panels: its toggles are as a scene sets them, and what the panels ask of the
/// controller does nothing.
class Backdrop : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// Draws a panel over the still, for a screen that sits inside a panel of another screen.
    ZELVO_PROPERTY(bool, panelBehind, false)
public:
    ZELVO_CONTROL(ui::Control, bar)
    ZELVO_CONTROL(ui::Button, channelToggle)
    ZELVO_CONTROL(ui::Button, scheduleToggle)
    ZELVO_CONTROL(ui::Button, vodDetailToggle)
    ZELVO_CONTROL(ui::Button, chatToggle)
    ZELVO_CONTROL(ui::Button, userToggle)
    ZELVO_CONTROL(ui::Button, settingToggle)

    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return state_; }
    void setCurrentState(const QString& name) override { state_ = name.isEmpty() ? "default" : name; }

    ui::Control& playerControl() override { return *bar(); }
    ui::Button& btnChannel() override { return *channelToggle(); }
    ui::Button& btnSchedule() override { return *scheduleToggle(); }
    ui::Button& btnVodDetail() override { return *vodDetailToggle(); }
    ui::Button& btnChat() override { return *chatToggle(); }
    ui::Button& btnUser() override { return *userToggle(); }
    ui::Button& btnSetting() override { return *settingToggle(); }

    component::CustomerMenu* customerMenuComponent() override { return nullptr; }
    component::Chat* publicChat() override { return nullptr; }
    messenger::IndexView* chatComponent() override { return nullptr; }

    void play(std::shared_ptr<model::Channel>, std::shared_ptr<model::Program>, int, double) override {}
    void playPip(std::shared_ptr<model::Channel>, std::shared_ptr<model::Program>, int, double) override {}
    void stop() override {}
    void playResume() override {}
    void viewChannelSchedule(std::shared_ptr<model::Channel>) override {}
    void viewVideoList(const QVariantMap&) override {}
    void contentDetail() override {}
    void openVodView() override {}
    void closeVodView() override {}
    void showMiscellaneous(const QString&) override {}
    void openWeb(const QString&, const QString&) override {}
    void openBuyDialog(std::shared_ptr<model::Content>) override {}
    void openBroadcastView() override {}
    void clearScreen() override {}
    void changeClickSoundEffect() override {}
    void showAlert(const QString&, bool, bool) override {}
    void onAlert(const QString&, bool, bool, std::function<void()>) override {}
    void closeAlert() override {}
    void onLogout() override {}
    void doLogout() override {}

private:
    QString state_ = "default";
};

} // namespace gallery
