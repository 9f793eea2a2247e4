#pragma once

#include "component/kit/MainView.h"

#include <QStringList>

namespace support {

/// A main view for the screens that sit in one, in tests and gallery scenes: it holds them as the real one does,
/// keeps its view state and its toggles, and records each call that its controller would carry out, which does
/// nothing else but open and close the video browser's state.
class FakeMainView : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Control, bar)
    ZELVO_CONTROL(ui::Button, channelToggle)
    ZELVO_CONTROL(ui::Button, scheduleToggle)
    ZELVO_CONTROL(ui::Button, vodDetailToggle)
    ZELVO_CONTROL(ui::Button, chatToggle)
    ZELVO_CONTROL(ui::Button, userToggle)
    ZELVO_CONTROL(ui::Button, settingToggle)

    /// One call of the controller: its name and its arguments.
    struct Call {
        QString name;
        std::shared_ptr<model::Channel> channel;
        std::shared_ptr<model::Program> program;
        int playListIdx = 0;
        double seekTime = 0;
        QVariantMap params;
        /// The message, the page id or the web page's title.
        QString text;
        QString url;

        /// Of a play: whether it was for the picture-in-picture window.
        bool pip() const { return name == QLatin1String("playPip"); }
    };
    QList<Call> calls;

    QStringList callNames() const;
    QList<Call> callsTo(const QString& name) const;
    int count(const QString& name) const { return int(callsTo(name).size()); }
    /// The calls of `play` and `playPip`, in their order.
    QList<Call> plays() const;

    /// What `chatComponent` gives.
    messenger::IndexView* messengerPanel = nullptr;

    /// Puts `screen` in the view, filling it.
    void hold(QQuickItem& screen);

    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return state_; }
    void setCurrentState(const QString& name) override { state_ = name.isEmpty() ? QString("default") : name; }

    ui::Control& playerControl() override { return *bar(); }
    ui::Button& btnChannel() override { return *channelToggle(); }
    ui::Button& btnSchedule() override { return *scheduleToggle(); }
    ui::Button& btnVodDetail() override { return *vodDetailToggle(); }
    ui::Button& btnChat() override { return *chatToggle(); }
    ui::Button& btnUser() override { return *userToggle(); }
    ui::Button& btnSetting() override { return *settingToggle(); }

    component::CustomerMenu* customerMenuComponent() override { return nullptr; }
    component::Chat* publicChat() override { return nullptr; }
    messenger::IndexView* chatComponent() override { return messengerPanel; }
    void initializeChatComponent() override { record("initializeChatComponent"); }

    void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
              double seekTime) override;
    void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
                 double seekTime) override;
    void stop() override { record("stop"); }
    void playResume() override { record("playResume"); }
    void viewChannelSchedule(std::shared_ptr<model::Channel> channel) override;
    void viewVideoList(const QVariantMap& params) override;
    void contentDetail() override { record("contentDetail"); }
    void openVodView() override;
    void closeVodView() override;
    void showMiscellaneous(const QString& id) override { record("showMiscellaneous", id); }
    void openWeb(const QString& title, const QString& url) override;
    void openBuyDialog(std::shared_ptr<model::Content>) override { record("openBuyDialog"); }
    void openBroadcastView() override { record("openBroadcastView"); }
    void clearScreen() override { record("clearScreen"); }
    void changeClickSoundEffect() override { record("changeClickSoundEffect"); }
    void showAlert(const QString& message, bool, bool) override { record("showAlert", message); }
    void onAlert(const QString& message, bool, bool, std::function<void()>) override { record("onAlert", message); }
    void closeAlert() override { record("closeAlert"); }
    void onLogout() override { record("onLogout"); }
    void doLogout() override { record("doLogout"); }

protected:
    void record(const QString& name, const QString& text = {});

private:
    QString state_ = "default";
};

} // namespace support
