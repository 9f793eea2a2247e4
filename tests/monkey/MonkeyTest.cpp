#include "Monkey.h"
#include "StepLog.h"

#include "ZelvoDemos.h"
#include "core/MainController.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

namespace {

/// A number from the environment, or `fallback`.
std::uint64_t setting(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

/// The client as the program makes it, in an offscreen window against the in-process stand-ins, on the test clock.
class MonkeyTest : public support::ServiceClientTest {
protected:
    MonkeyTest()
    {
        // The web engine is a browser of its own, with its own processes; a page stands in for it.
        core::MainController::webViewComponent = "import QtQuick\nItem { property url url }\n";
    }

    ~MonkeyTest() override
    {
        // The view goes while its window still renders, so that the window takes back its pictures.
        delete splash.mainView();
        for (int frame = 0; frame < 2; ++frame) {
            stage.window().grabWindow();
            support::processEvents();
        }
        core::MainController::webViewComponent = saved;
        core::MainController::launchArguments.clear();
    }

    QByteArray saved = core::MainController::webViewComponent;
    support::ManualClock clock;
    support::Stage stage;
    zelvo::ZelvoDemos splash;
};

} // namespace

// ZELVO_MONKEY_SEED and ZELVO_MONKEY_STEPS choose the run, ZELVO_MONKEY_VERBOSE=1 prints every step; the long one is
// 20,000 steps under the sanitizers.
TEST_F(MonkeyTest, AViewerWhoDoesAnythingWhileTheServersMisbehaveMeetsNoFault)
{
    const std::uint64_t seed = setting("ZELVO_MONKEY_SEED", 1);
    const int steps = static_cast<int>(setting("ZELVO_MONKEY_STEPS", 300));
    const bool verbose = setting("ZELVO_MONKEY_VERBOSE", 0) != 0;
    // Odd seeds meet a service that charges, whose gate asks for a login and a plan; even ones a free one.
    servers.setCommercial(seed % 2 == 1);

    stage.show(splash);
    clock.advance(zelvo::ZelvoDemos::SPLASH_TIME);
    // Every fourth seed begins on the splash, while its start call is under way and may meet the faults too.
    if (seed % 4 != 0) {
        ASSERT_EVENTUALLY(splash.mainView() && splash.mainView()->controller());
    }
    stage.settle();

    monkey::Monkey monkey(seed, stage.window(), clock, servers.http(), servers.media());
    monkey::StepLog log(seed);
    int done = 0;
    for (int step = 1; step <= steps; ++step) {
        const std::string what = monkey.step();
        log.record(step, what);
        done = step;
        if (verbose)
            std::printf("%6d %s\n", step, what.c_str());
        stage.settle();
        if (HasFailure()) {
            ADD_FAILURE() << log.text();
            break;
        }
    }
    monkey.mendServers();
    std::printf("Monkey seed %llu: %d steps, %d faults set; the client asked for %s\n",
                static_cast<unsigned long long>(seed), done, monkey.faultsSet(),
                qPrintable(QStringList(monkey.pathsSeen()).join(' ')));
}
