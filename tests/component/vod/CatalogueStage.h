#pragma once

#include "component/CatalogueDialogs.h"
#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "demo/Servers.h"
#include "platform/ui/Popup.h"
#include "services/CustomerServices.h"
#include "support/Stage.h"
#include "support/Waiting.h"
#include "support/client/ServiceClient.h"

// What the catalogue's screens need around them in a test: a main view that records what they ask of it, and the
// dialogs of the account and billing areas, small but real enough to be tapped through.
namespace vodtest {

struct PlayRequest {
    std::shared_ptr<model::Channel> channel;
    std::shared_ptr<model::Program> program;
    bool pip = false;
};

class FakeMainView : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
public:
    FakeMainView() = default;

    QList<PlayRequest> plays;
    QStringList alerts;
    QList<std::pair<QString, QString>> webPages;
    int closedVodView = 0;

    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return state_; }
    void setCurrentState(const QString& name) override { state_ = name.isEmpty() ? QString("default") : name; }
    ui::Control& playerControl() override { return bar_; }
    ui::Button& btnChannel() override { return channel_; }
    ui::Button& btnSchedule() override { return other_; }
    ui::Button& btnVodDetail() override { return other_; }
    ui::Button& btnChat() override { return other_; }
    ui::Button& btnUser() override { return other_; }
    ui::Button& btnSetting() override { return other_; }
    component::CustomerMenu* customerMenuComponent() override { return nullptr; }
    component::Chat* publicChat() override { return nullptr; }
    messenger::IndexView* chatComponent() override { return nullptr; }
    void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int, double) override
    {
        plays.push_back({std::move(channel), std::move(program), false});
    }
    void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int, double) override
    {
        plays.push_back({std::move(channel), std::move(program), true});
    }
    void stop() override {}
    void playResume() override {}
    void viewChannelSchedule(std::shared_ptr<model::Channel>) override {}
    void viewVideoList(const QVariantMap&) override {}
    void contentDetail() override {}
    void openVodView() override { setCurrentState("vodViewState"); }
    void closeVodView() override
    {
        ++closedVodView;
        setCurrentState("default");
    }
    void showMiscellaneous(const QString&) override {}
    void openWeb(const QString& title, const QString& url) override { webPages.push_back({title, url}); }
    void openBuyDialog(std::shared_ptr<model::Content>) override {}
    void openBroadcastView() override {}
    void clearScreen() override {}
    void changeClickSoundEffect() override {}
    void showAlert(const QString& message, bool, bool) override { alerts.push_back(message); }
    void onAlert(const QString& message, bool, bool, std::function<void()>) override { alerts.push_back(message); }
    void closeAlert() override {}
    void onLogout() override {}
    void doLogout() override {}

private:
    QString state_ = "vodViewState";
    ui::Control bar_{this};
    ui::Button channel_{this};
    ui::Button other_{this};
};

/// The small login dialog: its one button logs the first demo account in through the service and closes with
/// commit once that customer is stored.
class FakeLoginDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnFakeLogin)

    explicit FakeLoginDialog(QObject* owner = nullptr);
};

/// The question before paying: OK and Cancel, both closing with commit.
class FakePayConfirmation : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(QString, message)
public:
    ZELVO_CONTROL(ui::Button, btnFakeOk)
    ZELVO_CONTROL(ui::Button, btnFakeCancel)

    explicit FakePayConfirmation(QObject* owner = nullptr);

signals:
    void onSubscribeClicked();
};

/// The purchase through a provider: its pay button reports a purchase the provider accepted.
class FakeVideoPurchase : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(QString, message)
public:
    ZELVO_CONTROL(ui::Button, btnFakePay)

    explicit FakeVideoPurchase(QObject* owner = nullptr);

    static inline int made = 0;
    static inline component::VideoPurchaseOrder lastOrder;

signals:
    void OnDialogSubscriptionSucceed();
};

/// A catalogue test: the stand-ins, a stage, the main view on it and the dialogs of the other areas.
class CatalogueTest : public support::ServiceClientTest {
protected:
    CatalogueTest();
    ~CatalogueTest() override;

    /// Puts `screen` in the main view, filling it.
    void show(QQuickItem& screen);
    /// Scrolls the page that holds the item of that name until the item shows whole, as a viewer's swipe would.
    void bringIntoView(const QString& name);
    /// Stores the first demo account as the logged-in customer.
    void logIn();

    support::Stage stage;
    FakeMainView main;
};

} // namespace vodtest
