#pragma once

#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "services/CustomerServices.h"

namespace accounttest {

/// A main view for pages to stand in: it holds one page and records what the page asks of it.
class FakeMainView : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
public:
    struct Play {
        QString channelId;
        int channelType;
        QString programId; ///< null without a programme
        bool pip;
    };

    /// Puts `page` in the view, filling it.
    void hold(QQuickItem& page)
    {
        page.setParentItem(this);
        page.setSize(size());
    }

    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return ui::Screen::currentState(); }
    void setCurrentState(const QString& name) override { ui::Screen::setCurrentState(name); }
    ui::Control& playerControl() override { return bar; }
    ui::Button& btnChannel() override { return toggles[0]; }
    ui::Button& btnSchedule() override { return toggles[1]; }
    ui::Button& btnVodDetail() override { return toggles[2]; }
    ui::Button& btnChat() override { return toggles[3]; }
    ui::Button& btnUser() override { return toggles[4]; }
    ui::Button& btnSetting() override { return toggles[5]; }
    component::CustomerMenu* customerMenuComponent() override { return nullptr; }
    component::Chat* publicChat() override { return nullptr; }
    messenger::IndexView* chatComponent() override { return nullptr; }

    void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int, double) override
    {
        record(channel, program, false);
    }
    void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int, double) override
    {
        record(channel, program, true);
    }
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
    void changeClickSoundEffect() override { ++soundChanges; }
    void showAlert(const QString&, bool, bool) override {}
    void onAlert(const QString&, bool, bool, std::function<void()>) override {}
    void closeAlert() override {}
    void onLogout() override {}
    /// As the controller does it, without the players.
    void doLogout() override
    {
        ++logouts;
        services::CustomerServices::getInstance().customer(nullptr);
        core::UserActivity::getInstance().saveCustomer(nullptr);
    }

    ui::Control bar;
    ui::Button toggles[6];
    QList<Play> plays;
    int soundChanges = 0;
    int logouts = 0;

private:
    void record(const std::shared_ptr<model::Channel>& channel, const std::shared_ptr<model::Program>& program,
                bool pip)
    {
        plays.push_back(
            {channel->channel_id(), channel->channel_type_id(), program ? program->program_id() : QString(), pip});
    }
};

} // namespace accounttest
