#pragma once

#include "component/kit/AlertDialog.h"
#include "component/kit/MainView.h"

// A main view for the billing tests: what the pages ask of it is recorded, and its second message box is real.
namespace billingtest {

class FakeMainView : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
public:
    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return ui::Screen::currentState(); }
    void setCurrentState(const QString& name) override { ui::Screen::setCurrentState(name); }
    ui::Control& playerControl() override { return bar_; }
    ui::Button& btnChannel() override { return button_; }
    ui::Button& btnSchedule() override { return button_; }
    ui::Button& btnVodDetail() override { return button_; }
    ui::Button& btnChat() override { return button_; }
    ui::Button& btnUser() override { return button_; }
    ui::Button& btnSetting() override { return button_; }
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
    void clearScreen() override { calls << "clearScreen"; }
    void changeClickSoundEffect() override {}
    void showAlert(const QString&, bool, bool) override {}
    void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback = {}) override
    {
        calls << "onAlert " + message;
        if (!box.isOpen())
            box.open(this);
        box.message(message);
        box.progressIndicator()->show(busy);
        box.btnClose()->show(close);
        if (callback)
            box.setOnCloseClicked(std::move(callback));
    }
    void closeAlert() override
    {
        calls << "closeAlert";
        box.close();
    }
    void onLogout() override {}
    void doLogout() override {}

    component::AlertDialog box{this};
    QStringList calls;

private:
    ui::Control bar_;
    ui::Button button_;
};

} // namespace billingtest
