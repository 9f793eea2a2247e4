#pragma once

#include "core/UserActivity.h"
#include "services/Config.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"
#include "support/mainview/FakeMainView.h"

// The panels on a stage, inside a main view that records what they ask of it, against the stand-in servers.
class PanelTest : public support::ServiceClientTest {
protected:
    PanelTest()
    {
        services::Config::BASE_PATH = servers.contentHost() + "/api303/";
        stage.show(view);
    }

    /// Puts `panel` into the main view, filling it.
    void place(QQuickItem& panel)
    {
        view.hold(panel);
        stage.settle();
    }

    static void logIn(const QString& customerId = "7")
    {
        model::Customer customer;
        customer.customer_id(customerId);
        core::UserActivity::getInstance().saveCustomer(&customer);
    }
    static void logOut() { core::UserActivity::getInstance().saveCustomer(nullptr); }

    /// Stores `channelId` as the last viewed channel, as a play does.
    static void watch(const QString& channelId, int type = 2)
    {
        model::Channel channel;
        channel.channel_id(channelId);
        channel.channel_type_id(type);
        core::UserActivity::getInstance().saveLastViewed(&channel);
    }

    /// The requests that reached the stand-ins at a path ending so.
    int requests(const QString& suffix) { return static_cast<int>(servers.http().receivedAt(suffix).size()); }

    support::ManualClock clock;
    support::Stage stage;
    support::FakeMainView view;
};
