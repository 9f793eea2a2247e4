#include "platform/capture/Sources.h"
#include "support/Testing.h"
#include "support/sound/SoundDevices.h"

using namespace std::chrono_literals;

namespace {

/// A camera of the back end that the test drives.
class TestCamera : public av::CameraDevice {
public:
    QList<Mode> modes() const override { return {{{640, 480}, 30}, {{320, 240}, 30}, {{320, 240}, 10}}; }
    void setMode(int index) override { mode = index; }
    void start() override { running = true; }
    void stop() override { running = false; }
    bool active() const override { return running; }

    /// A picture of the device, unless the camera leaves it out.
    void take()
    {
        if (!wanted || wanted())
            picture(QImage(modes()[mode].size, QImage::Format_ARGB32));
    }

    int mode = -1;
    bool running = false;
};

class OneCamera : public support::SoundDevices {
public:
    QList<av::DeviceInfo> cameras() override { return {{"cam-0", "Front camera"}}; }
    std::unique_ptr<av::CameraDevice> openCamera(const av::DeviceInfo& camera) override
    {
        if (camera.id != "cam-0")
            return nullptr;
        auto opened = std::make_unique<TestCamera>();
        last = opened.get();
        return opened;
    }

    TestCamera* last = nullptr;
};

} // namespace

TEST(DeviceCamera, TakesTheNearestModeKeepsToItsRateAndReportsTheDeviceGone)
{
    support::ManualClock clock;
    OneCamera devices;
    EXPECT_EQ(capture::Devices::cameraNames(), QStringList{"Front camera"});
    EXPECT_FALSE(capture::Devices::openCamera("1"));
    const auto camera = capture::Devices::openCamera("Front camera");
    ASSERT_TRUE(camera && devices.last);
    TestCamera& device = *devices.last;
    EXPECT_TRUE(device.running);

    // The size wins; among modes of that size, one that reaches the rate asked for.
    camera->setMode({600, 400}, 12);
    EXPECT_EQ(device.mode, 0);
    camera->setMode({320, 240}, 12);
    EXPECT_EQ(device.mode, 1) << "not the mode that gives 10 at most";
    camera->setMode({352, 288}, 10);
    EXPECT_EQ(device.mode, 1);
    EXPECT_EQ(camera->size(), QSize(352, 288));

    // The device runs at 30 a second; the camera gives the 10 asked for, at the size asked for.
    QList<QImage> pictures;
    QObject::connect(camera.get(), &capture::Camera::picture,
                     [&](const QImage& image, base::Milliseconds) { pictures << image; });
    for (int i = 0; i < 30; ++i) {
        device.take();
        clock.advance(33ms);
    }
    EXPECT_EQ(pictures.size(), 10);
    EXPECT_EQ(pictures.first().size(), QSize(352, 288));
    EXPECT_EQ(pictures.first().format(), QImage::Format_RGB32);

    QSignalSpy lost(camera.get(), &capture::Camera::lost);
    device.lost("unplugged");
    EXPECT_EQ(lost.size(), 1);
    EXPECT_EQ(camera->size(), QSize(-1, -1));
}
