#pragma once

#include "ZelvoDemos.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <deque>

namespace shelltest {

/// A play-address lookup whose answer the test gives when it likes.
class ScriptedLookup : public core::StreamLookup {
public:
    ScriptedLookup(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, QString vcodec)
        : channel(std::move(channel)), program(std::move(program)), vcodec(std::move(vcodec))
    {
    }

    void getStream() override { emit getStreamProcessing(); }
    int rcode() const override { return code; }
    QString rmessage() const override { return message; }
    QList<std::shared_ptr<model::Content>> playList() const override { return items; }

    void answer(int rcode, const QString& text = {}, QList<std::shared_ptr<model::Content>> playList = {})
    {
        code = rcode;
        message = text;
        items = std::move(playList);
        emit getStreamCompleted();
    }

    QList<std::shared_ptr<model::Content>> items;
    std::shared_ptr<model::Channel> channel;
    std::shared_ptr<model::Program> program;
    QString vcodec;
    int code = 0;
    QString message;
};

/// The client in an offscreen window against the in-process stand-ins, its clock in the test's hand.
class ClientTest : public support::ServiceClientTest {
protected:
    explicit ClientTest(QSize size = {1280, 720}) : stage(size)
    {
        // The stand-in charges for its service; most tests look at the main view without the gate.
        servers.setCommercial(false);
        core::StreamLookup::bind([this](auto channel, auto program, const QString& vcodec) {
            auto lookup = std::make_unique<ScriptedLookup>(std::move(channel), std::move(program), vcodec);
            lookups.push_back(lookup.get());
            watching.push_back(QObject::connect(lookup.get(), &QObject::destroyed,
                                                [this, made = lookup.get()] { std::erase(lookups, made); }));
            return lookup;
        });
    }

    ~ClientTest() override
    {
        // Answered lookups end later, after the test.
        for (const auto& connection : watching)
            QObject::disconnect(connection);
        // The view goes while its window still renders, so that the window takes back its pictures.
        delete splash.mainView();
        for (int frame = 0; frame < 2; ++frame) {
            stage.window().grabWindow();
            support::processEvents();
        }
        core::StreamLookup::bind({});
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

    core::MainControllerView& view() { return *splash.mainView(); }
    core::MainController& controller() { return *view().controller(); }
    component::PlayerControl& bar() { return *view().controlBar(); }

    support::ManualClock clock;
    // Outlives the view, whose controller owns the lookups.
    std::vector<ScriptedLookup*> lookups;
    std::vector<QMetaObject::Connection> watching;
    support::Stage stage;
    zelvo::ZelvoDemos splash;
};

} // namespace shelltest
