/*
 * Draws QR codes as pictures, gives them to a scanner as its camera and checks what the scanner
 * reports and writes in its text area. Tests go through `open`, which names the camera in
 * ZELVO_CAMERA, puts a scanner on a stage and gathers both of its signals in one list, `events`.
 * They then tap, press a key or call the decoder directly and count the events, so an extra report
 * fails a test as surely as a missing one.
 */
#include "qrcode/QRCodeScanner.h"
#include "platform/capture/media/CaptureMedia.h"
#include "support/Placement.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTransform>

using services::QRCodeEvent;

namespace {

// Made at first use and shared by the tests of the process. Files are told apart by name alone, so
// each call of `codeCamera` needs a name of its own.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

/// A code made by qrencode, turned and spoilt as a hand-held camera would see it, as the file of a camera.
QString codeCamera(const QString& name, const QString& text, double degrees, int noiseDots)
{
    const QString plain = folder().filePath(name + "-plain.png");
    bool ok = false;
    const QByteArray output = capturetest::run("qrencode", {"-o", plain, "-s", "6", "-m", "4", text}, &ok);
    EXPECT_TRUE(ok) << output.toStdString();
    QImage code(plain);
    EXPECT_FALSE(code.isNull());
    // A slanted turn grows the picture to its bounding box, which is then fitted into 420 pixels,
    // so the code itself shrinks: at 27 degrees the box is about 1.35 times the side, which leaves
    // the code some 312 pixels.
    code =
        code.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    QImage scene(640, 480, QImage::Format_RGB32);
    scene.fill(QColor(200, 190, 170));
    QPainter painter(&scene);
    const QImage fitted = code.scaled(420, 420, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((scene.width() - fitted.width()) / 2, (scene.height() - fitted.height()) / 2, fitted);
    // The fixed seed repeats the same noise in each run. 6000 dots touch at most 2 percent of the
    // 307200 pixels.
    QRandomGenerator random(7);
    for (int i = 0; i < noiseDots; ++i) {
        painter.setPen(random.bounded(2) ? Qt::black : Qt::white);
        painter.drawPoint(random.bounded(scene.width()), random.bounded(scene.height()));
    }
    painter.end();
    const QString spoilt = folder().filePath(name + ".png");
    EXPECT_TRUE(scene.save(spoilt));
    return capturetest::stillFile(spoilt);
}

class Scanner : public testing::Test {
protected:
    // Later tests must not inherit this camera. The scanner, declared after the stage, is
    // destroyed before it.
    ~Scanner() override { qunsetenv("ZELVO_CAMERA"); }

    /// A scanner on the stage, over the camera files of `cameras`, with what it reports.
    qrcode::QRCodeScanner& open(const QString& cameras, QSize size = {1280, 480})
    {
        // Set before the scanner exists, so the name is there whenever it looks for a camera. The
        // signals are connected before it is shown, which lets a test catch a failure reported
        // while it opens.
        qputenv("ZELVO_CAMERA", cameras.toLocal8Bit());
        stage = std::make_unique<support::Stage>(size);
        scanner = std::make_unique<qrcode::QRCodeScanner>();
        QObject::connect(scanner.get(), &qrcode::QRCodeScanner::succeed,
                         [this](const QRCodeEvent& event) { events.push_back(event); });
        QObject::connect(scanner.get(), &qrcode::QRCodeScanner::failure,
                         [this](const QRCodeEvent& event) { events.push_back(event); });
        stage->show(*scanner);
        stage->settle();
        return *scanner;
    }

    std::unique_ptr<support::Stage> stage;
    std::unique_ptr<qrcode::QRCodeScanner> scanner;
    std::vector<QRCodeEvent> events;
};

struct Code {
    const char* name;
    const char* text;
    double degrees;
    int noise;
};

class ScannerCodes : public Scanner, public testing::WithParamInterface<Code> {};

TEST_P(ScannerCodes, ReadsTheCodeOnShowAtTheTap)
{
    const Code code = GetParam();
    auto& scanner = open(codeCamera(code.name, code.text, code.degrees, code.noise));
    ASSERT_TRUE(scanner.camera());
    // The tap needs a picture to read, so the first one is awaited. The event is not awaited: it
    // must be there when `tap` returns.
    ASSERT_EVENTUALLY(!scanner.camera()->lastPicture().isNull());
    stage->tap("qrcode_capture");
    ASSERT_EQ(events.size(), 1u) << scanner.resulttextarea()->text().toStdString();
    EXPECT_EQ(events[0].type, QRCodeEvent::SUCCEED);
    EXPECT_EQ(events[0].message, "Succeed");
    EXPECT_EQ(events[0].scanResult, code.text);
    EXPECT_EQ(scanner.resulttextarea()->text(), QString(code.text) + "\nPlease Wait...");
}

INSTANTIATE_TEST_SUITE_P(Codes, ScannerCodes,
                         testing::Values(Code{"plain", "https://zelvo.test/pair?code=42", 0, 0},
                                         Code{"turned", "Zelvo remote 7F3A", 27, 0},
                                         Code{"upside", "ünïcödé and 中文", 180, 0},
                                         Code{"noisy", "NOISY-CODE-0001", 8, 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scanner, AFailedTapLeavesItOpenAndTheNextReadsOnce)
{
    auto& scanner = open(codeCamera("again", "second try", 0, 0));
    scanner.decodeBitmapData(QImage(320, 240, QImage::Format_RGB32), 320, 240);
    EXPECT_EQ(scanner.resulttextarea()->text(), "<<No decoder could read the barcode>>");
    EXPECT_TRUE(events.empty());
    scanner.resulttextarea()->text("Before: ");
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // With `true` as the last argument the message is added to the text that stands, so "Before: "
    // is still at the front; the call above replaced the text.
    scanner.decodeBitmapData(blank, 320, 240, true);
    EXPECT_TRUE(scanner.resulttextarea()->text().startsWith("Before: "));
    EXPECT_TRUE(scanner.resulttextarea()->text().endsWith("Could not decode image"));
    ASSERT_EVENTUALLY(!scanner.camera()->lastPicture().isNull());
    stage->tap("qrcode_capture");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].scanResult, "second try");
}

TEST_F(Scanner, ViewfinderFollowsTheScannersHeight)
{
    auto& scanner = open(capturetest::colourFile("#808080"), {1280, 480});
    EXPECT_DOUBLE_EQ(scanner.surfaceWidth(), 640);
    EXPECT_DOUBLE_EQ(scanner.surfaceHeight(), 480);
}

// Upright on a phone the viewfinder is wider than the window, which shows its middle; all else fits.
TEST_F(Scanner, EveryControlLiesInsideAPhonesWindow)
{
    for (const QSize size : {QSize(480, 800), QSize(720, 1280)}) {
        auto& scanner = open(capturetest::colourFile("#808080"), size);
        // In a shape of 4 to 3 a height of 800 needs about 1067 pixels, more than the 480 of the
        // window.
        EXPECT_GT(scanner.surfaceWidth(), size.width());
        scanner.resulttextarea()->text("https://zelvo.test/pair?code=4711\nPlease Wait...");
        stage->settle();
        EXPECT_EQ(support::misplacedControls(stage->window()), QStringList()) << size.width() << "x" << size.height();
    }
}

TEST_F(Scanner, WithoutACameraItSaysSoAndBackGivesUp)
{
    auto& scanner = open("");
    EXPECT_FALSE(scanner.camera());
    EXPECT_EQ(scanner.resulttextarea()->text(), "You don't seem to have a camera");
    // The tap must cope without a camera: it writes the decoder's message and reports nothing. The
    // one failure comes from the Escape key.
    stage->tap("qrcode_capture");
    EXPECT_EQ(scanner.resulttextarea()->text(), "<<No decoder could read the barcode>>");
    EXPECT_TRUE(events.empty());
    stage->press(Qt::Key_Escape);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, QRCodeEvent::FAILURE);
    EXPECT_EQ(events[0].message, "Failure");
    EXPECT_TRUE(events[0].scanResult.isEmpty());
}

TEST_F(Scanner, ACameraWithoutPicturesFailsAtOnce)
{
    // No tap or key is needed: the failure has arrived by the time `open` returns.
    open(capturetest::microphoneFile());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, QRCodeEvent::FAILURE);
}

} // namespace
