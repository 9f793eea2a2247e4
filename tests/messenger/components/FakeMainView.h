/*
 * Stands in for the main view, so that panels can be tested without playback, dialogs or web
 * pages. Requests that a panel makes end up as entries in one list, in the order they were made,
 * and a test reads that list or just its names. The state and the controls do work, since panels
 * read them back. The chat panel it hands out is whichever one the test has put in.
 */
#pragma once

#include "component/kit/MainView.h"

#include <QStringList>

// A main view for the tests of the panels: it holds them as the real one does and records what they ask of it.
namespace messengertest {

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
        QString text;
    };
    QList<Call> calls;

    // Gives the names in call order with repeats kept, so a test can compare a whole sequence with
    // one list.
    QStringList callNames() const
    {
        QStringList names;
        for (const Call& call : calls)
            names << call.name;
        return names;
    }

    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return state_; }
    // An empty name means a return to the default state, so currentState() is not empty after
    // this.
    void setCurrentState(const QString& name) override { state_ = name.isEmpty() ? "default" : name; }

    // The interface hands out references, so the control behind each of these getters must exist
    // by the time a panel asks for it.
    ui::Control& playerControl() override { return *bar(); }
    ui::Button& btnChannel() override { return *channelToggle(); }
    ui::Button& btnSchedule() override { return *scheduleToggle(); }
    ui::Button& btnVodDetail() override { return *vodDetailToggle(); }
    ui::Button& btnChat() override { return *chatToggle(); }
    ui::Button& btnUser() override { return *userToggle(); }
    ui::Button& btnSetting() override { return *settingToggle(); }

    // Null stands for a main view without this component.
    component::CustomerMenu* customerMenuComponent() override { return nullptr; }
    component::Chat* publicChat() override { return nullptr; }
    messenger::IndexView* chatComponent() override { return panel; }
    // Null until a test sets it. The view does not delete it, so its lifetime is the test's
    // concern.
    messenger::IndexView* panel = nullptr;

    void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
              double seekTime) override
    {
        calls.push_back({"play", channel, program, playListIdx, seekTime});
    }
    void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
                 double seekTime) override
    {
        calls.push_back({"playPip", channel, program, playListIdx, seekTime});
    }
    void stop() override { record("stop"); }
    void playResume() override { record("playResume"); }
    void viewChannelSchedule(std::shared_ptr<model::Channel> channel) override
    {
        calls.push_back({"viewChannelSchedule", channel});
    }
    void viewVideoList(const QVariantMap& params) override { calls.push_back({"viewVideoList", {}, {}, 0, 0, params}); }
    void contentDetail() override { record("contentDetail"); }
    void openVodView() override { record("openVodView"); }
    void closeVodView() override { record("closeVodView"); }
    void showMiscellaneous(const QString& id) override { record("showMiscellaneous", id); }
    // Title and address share the one text field, with a space between them: "Help" and "page" are
    // recorded as "Help page".
    void openWeb(const QString& title, const QString& url) override { record("openWeb", title + " " + url); }
    // Only the name is recorded; the content is dropped.
    void openBuyDialog(std::shared_ptr<model::Content>) override { record("openBuyDialog"); }
    void openBroadcastView() override { record("openBroadcastView"); }
    void clearScreen() override { record("clearScreen"); }
    void changeClickSoundEffect() override { record("changeClickSoundEffect"); }
    void showAlert(const QString& message, bool, bool) override { record("showAlert", message); }
    // The callback is neither run nor kept, so what would follow the viewer's answer does not
    // happen in a test. The two flags are dropped too.
    void onAlert(const QString& message, bool, bool, std::function<void()>) override { record("onAlert", message); }
    void closeAlert() override { record("closeAlert"); }
    void onLogout() override { record("onLogout"); }
    void doLogout() override { record("doLogout"); }

private:
    // For calls with at most one text. The empty values step over the members between the name and
    // the text.
    void record(const QString& name, const QString& text = {}) { calls.push_back({name, {}, {}, 0, 0, {}, text}); }

    QString state_ = "default";
};

} // namespace messengertest
