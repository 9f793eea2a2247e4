#pragma once

#include "ZelvoDemos.h"
#include "component/Setting.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "media/PipView.h"
#include "media/PlayerView.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

namespace shelltest {

/// The client in an offscreen window against the in-process stand-ins, its clock in the test's hand.
class ClientTest : public support::ServiceClientTest {
protected:
    explicit ClientTest(QSize size = {1280, 720}) : stage(size)
    {
        // The stand-in charges for its service; most tests look at the main view without the gate.
        servers.setCommercial(false);
        // A web page is an item that keeps its address, so that the tests need no browser engine.
        core::MainController::webViewComponent = "import QtQuick\nItem { property url url }\n";
    }

    ~ClientTest() override
    {
        // The view goes while its window still renders, so that the window takes back its pictures.
        delete splash.mainView();
        for (int frame = 0; frame < 2; ++frame) {
            stage.window().grabWindow();
            support::processEvents();
        }
        core::MainController::webViewComponent = savedWebView;
        core::MainController::launchArguments.clear();
    }

    /// Shows the splash and lets its timer run out.
    void startSplash()
    {
        stage.show(splash);
        clock.advance(zelvo::ZelvoDemos::SPLASH_TIME);
    }

    /// Starts and waits for the main view.
    void startClient()
    {
        startSplash();
        ASSERT_EVENTUALLY(splash.mainView() && splash.mainView()->controller());
        // Every test starts with the application picture in place, as a viewer sees it.
        const auto& apps = splash.mainView()->controller()->apps();
        if (apps && !apps->thumbnail().isEmpty()) {
            ASSERT_EVENTUALLY(!splash.mainView()->appsImageSource().isEmpty());
        }
        stage.settle();
    }

    /// The play-address lookups that reached the stand-ins, in order.
    QList<demo::Received> lookups()
    {
        QList<demo::Received> asked;
        for (const demo::Received& request : servers.http().received())
            for (const char* path : {"/play/channel", "/play/content", "/play/program", "/channel/play_tvod"})
                if (request.path.endsWith(QLatin1String(path)))
                    asked.push_back(request);
        return asked;
    }

    /// Stores the stand-in's account of `email` as the logged-in customer.
    void storeCustomer(const QString& email)
    {
        const demo::Account* account = servers.customers().accountByEmail(email);
        ASSERT_TRUE(account);
        const json::Value source = {{"customer_id", account->customerId.toStdString()}, {"email", email.toStdString()}};
        core::UserActivity::getInstance().saveCustomer(model::make<model::Customer>(&source).get());
    }

    core::MainControllerView& view() { return *splash.mainView(); }
    core::MainController& controller() { return *view().controller(); }
    component::PlayerControl& bar() { return *view().controlBar(); }
    media::PlayerView& player() { return *view().playerView(); }
    media::PipView& pip() { return *view().pipView(); }
    component::Setting& setting() { return *view().settingComponent(); }

    support::ManualClock clock;
    QByteArray savedWebView = core::MainController::webViewComponent;
    support::Stage stage;
    zelvo::ZelvoDemos splash;
};

} // namespace shelltest
