#include "platform/capture/Sources.h"
#include "platform/capture/media/CaptureMedia.h"
#include "support/ManualClock.h"
#include "support/Testing.h"
#include "support/sound/SoundDevices.h"

#include <QPainter>
#include <QTemporaryDir>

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

    /// A picture of the device, unless the camera leaves it out: `scene` when one is set.
    void take()
    {
        if (!wanted || wanted())
            picture(scene.isNull() ? QImage(modes()[mode].size, QImage::Format_ARGB32) : scene);
    }

    QImage scene;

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

namespace {

/// A black disc on white, as wide as it is high.
QImage disc(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int diameter = size.height() * 6 / 10;
    painter.drawEllipse(QRect(QPoint(), QSize(diameter, diameter))
                            .translated(size.width() / 2 - diameter / 2, size.height() / 2 - diameter / 2));
    return image;
}

/// The disc's width over its height, through the middle of the picture.
double discShape(const QImage& image)
{
    int across = 0, down = 0;
    for (int x = 0; x < image.width(); ++x)
        across += qGray(image.pixel(x, image.height() / 2)) < 128;
    for (int y = 0; y < image.height(); ++y)
        down += qGray(image.pixel(image.width() / 2, y)) < 128;
    return down ? double(across) / down : 0;
}

} // namespace

// A 4:3 camera asked for the wide "HD" preset: what does not fit is cut off, so a circle stays round.
TEST(CameraPictures, KeepTheirProportionsAtASizeOfOtherProportions)
{
    support::ManualClock clock;
    OneCamera devices;
    const auto device = capture::Devices::openCamera("0");
    ASSERT_TRUE(device && devices.last);
    devices.last->scene = disc({640, 480});

    QTemporaryDir folder;
    const QString picture = folder.filePath("disc.png");
    ASSERT_TRUE(disc({640, 480}).save(picture));
    qputenv("ZELVO_CAMERA", capturetest::stillFile(picture).toLocal8Bit());
    const auto file = capture::Devices::openCamera("0");
    qunsetenv("ZELVO_CAMERA");
    ASSERT_TRUE(file);

    for (const QSize wanted : {QSize(720, 400), QSize(160, 120), QSize(240, 320)}) {
        for (capture::Camera* camera : {device.get(), file.get()}) {
            QImage seen;
            const QMetaObject::Connection watching = QObject::connect(
                camera, &capture::Camera::picture, [&](const QImage& image, base::Milliseconds) { seen = image; });
            camera->setMode(wanted, 10);
            for (int i = 0; i < 20 && seen.isNull(); ++i) {
                devices.last->take();
                clock.advance(100ms);
            }
            QObject::disconnect(watching);
            ASSERT_FALSE(seen.isNull()) << camera->name().toStdString();
            EXPECT_EQ(seen.size(), wanted);
            EXPECT_NEAR(discShape(seen), 1.0, 0.04)
                << camera->name().toStdString() << " at " << wanted.width() << "x" << wanted.height();
        }
    }
}
