/*
 * Puts the camera module into a known state before each test and takes it down again afterwards.
 * The constructor points the capture variables and the service addresses at servers in the same
 * process, then waits for the start request, so a test body begins with that answer in. A test
 * that wants no login dialog stores a customer first and opens the screen second. The free
 * functions judge a decoded picture by the colour in its middle.
 */
#pragma once

#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/core/UserActivity.h"
#include "broadcast/media/CameraSetting.h"
#include "broadcast/services/TelephonyServices.h"
#include "platform/base/Instance.h"
#include "platform/capture/Publisher.h"
#include "platform/capture/media/CaptureMedia.h"
#include "services/AppsServices.h"
#include "services/Config.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <QColor>

namespace cameratest {

/// The camera module against the stand-ins in process: the service API with the broadcast store, and the media
/// server's "RTMPServer" and "Telephony". Camera "0" shows red and camera "1" blue; the microphone plays a tone.
class CameraTest : public support::ServiceClientTest {
protected:
    CameraTest()
    {
        // The comma separates the cameras of the list. A test that needs other devices sets the
        // variable again before it opens the screen.
        qputenv("ZELVO_CAMERA",
                (capturetest::colourFile("#ff0000") + "," + capturetest::colourFile("#0000ff")).toLocal8Bit());
        qputenv("ZELVO_MICROPHONE", capturetest::microphoneFile().toLocal8Bit());
        services::Config::BASE_PATH = servers.contentHost() + "/api303/";
        services::Config::BROADCAST_SERVER = servers.media().url("RTMPServer");
        services::Config::TELEPHONY_SERVER = servers.media().url("Telephony");
        auto& apps = services::AppsServices::getInstance();
        // The spy is attached before the request goes out, so the completion cannot slip past it.
        QSignalSpy started(&apps, &services::AppsServices::HTTPCompleted);
        apps.auth({{"apps_id", "zelvo.test"}, {"version", "1.0"}, {"mobile_id", ""}});
        // An ASSERT returns from its function, which a constructor does not allow, so a failed
        // start is only recorded and the test body still runs.
        EXPECT_TRUE(support::eventually([&] { return !started.empty(); }));
    }

    ~CameraTest() override
    {
        // The screen has to go while the singletons still exist. Left to the member's own
        // destructor it would go after this body, and so after destroyInstances().
        screen.reset();
        qunsetenv("ZELVO_CAMERA");
        qunsetenv("ZELVO_MICROPHONE");
        base::destroyInstances();
    }

    static void storeCustomer(const demo::DemoAccount& account, const QString& customerId = "10001")
    {
        broadcast::Customer customer;
        customer.customer_id(customerId);
        customer.email(account.email);
        customer.password(account.password);
        customer.display_name(account.email.section('@', 0, 0));
        broadcast::UserActivity::getInstance().saveCustomer(&customer);
    }

    /// The camera screen on the stage, complete.
    broadcast::BroadcastControllerView& openScreen()
    {
        // A second call destroys the earlier screen, and references returned before then dangle.
        screen = std::make_unique<broadcast::BroadcastControllerView>();
        stage.show(*screen);
        stage.settle();
        EXPECT_TRUE(screen->controller());
        return *screen;
    }

    /// Logged in to the call application, as both ends see it.
    bool online(const QString& email,
                broadcast::TelephonyServices& telephony = broadcast::TelephonyServices::getInstance())
    {
        // The server's list is searched in lower case, so an address typed in mixed case still
        // matches. The client has no connection before a login, hence the null check.
        return servers.broadcasts()->online().contains(email.toLower()) && telephony.connection() &&
               telephony.connection()->isConnected();
    }

    support::Stage stage{{960, 540}};
    std::unique_ptr<broadcast::BroadcastControllerView> screen;
};

/// The colour in the middle of a picture.
inline QColor middle(const QImage& image)
{
    // A null picture gives an invalid colour, which looksLike() refuses, so a wait that starts
    // before the first frame simply goes on.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each channel is compared by itself. With a tolerance of 60, pure red accepts (200, 50, 40),
// which is at most 55 off, and refuses (180, 0, 0), which is 75 off in red.
inline bool looksLike(const QColor& seen, const QColor& expected, int tolerance = 60)
{
    return seen.isValid() && std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

} // namespace cameratest
