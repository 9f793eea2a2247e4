/*
 * Shows a playback's pictures through a QML VideoSurface in a real window and checks what is drawn
 * by grabbing that window. A single-coloured stream makes a few sampled points enough to tell
 * picture from background. The playback belongs to the fixture, and the surface is handed a
 * pointer to it.
 */
#include "platform/av/VideoSurface.h"
#include "platform/av/media/PlaybackFixture.h"

#include <QQmlComponent>
#include <QQuickView>

using avtest::colourAt;
using avtest::looksLike;

namespace {

avtest::Tags oneColour(const char* colour)
{
    return avtest::makeMedia({"-f", "lavfi", "-i", QStringLiteral("color=c=%1:size=320x180:rate=25").arg(colour),
                              "-frames:v", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
}

} // namespace

using VideoSurfaceTest = avtest::PlaybackTest;

TEST_F(VideoSurfaceTest, ShowsTheLatestPictureKeepingItsShapeUnderTheSoftwareRenderer)
{
    // Qt takes the choice of renderer only before the first window is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickView view;
    // QML warnings would otherwise just be printed and the test would pass in spite of them.
    QObject::connect(view.engine(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ADD_FAILURE() << warning.toString().toStdString();
    });
    view.setColor(Qt::black);
    view.resize(400, 400);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport av\nVideoSurface { anchors.fill: parent }",
                      QUrl::fromLocalFile(QStringLiteral("/Surface.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The parent is given as an initial property so that `anchors.fill: parent` has something to
    // fill from the start.
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{"playback", QVariant::fromValue(&playback)}, {"parent", QVariant::fromValue(view.contentItem())}}));
    auto* surface = qobject_cast<av::VideoSurface*>(made.get());
    ASSERT_TRUE(surface) << component.errorString().toStdString();
    EXPECT_EQ(surface->playback(), &playback);
    view.show();

    // A 320x180 picture in a 400x400 window is 400x225, from about 87 to 312 down. Height 0.25 is
    // row 99, inside it; 0.2 and 0.8 are rows 79 and 319, in the bars.
    const auto shows = [&](const QColor& colour) {
        const QImage shot = view.grabWindow();
        // 16:9 in a square: bars above and below.
        return looksLike(colourAt(shot, 0.5, 0.5), colour) && looksLike(colourAt(shot, 0.5, 0.25), colour) &&
               looksLike(colourAt(shot, 0.5, 0.2), Qt::black) && looksLike(colourAt(shot, 0.5, 0.8), Qt::black);
    };
    EXPECT_TRUE(shows(Qt::black));
    firstPicture(oneColour("red"));
    EXPECT_EVENTUALLY(shows(Qt::red));
    playback.flush();
    firstPicture(oneColour("blue"));
    EXPECT_EVENTUALLY(shows(Qt::blue));
}
