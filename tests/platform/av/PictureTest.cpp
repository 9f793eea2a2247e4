/*
 * Checks that decoded pictures have the right colours, by pushing streams of known colour through
 * the playback and sampling the frame it shows. The sources are RGB values turned to YUV by
 * ffmpeg, so the expected colour is known without relying on the decoder. Comparisons go through
 * looksLike, because subsampled YUV and lossy coding move each value a little.
 */
#include "platform/av/media/PlaybackFixture.h"

using avtest::colourAt;
using avtest::looksLike;

namespace {

/// Two frames of one colour, made from RGB with `conversion` and sent as `encoding`.
avtest::Tags colourStream(const QString& colour, const QString& size, const QString& conversion,
                          const QStringList& encoding)
{
    // Fixing rgb24 ahead of the scale step makes that step do the RGB to YUV conversion with the
    // matrix and range it names. The flags in `encoding` are passed separately, so a case can
    // convert one way and declare nothing.
    return avtest::makeMedia(QStringList{"-f", "lavfi", "-i",
                                         QStringLiteral("color=c=%1:size=%2:rate=25").arg(colour, size), "-frames:v",
                                         "2", "-vf", "format=rgb24," + conversion + ",format=yuv420p"} +
                             encoding);
}

} // namespace

using PictureTest = avtest::PlaybackTest;

TEST_F(PictureTest, ColoursFollowTheMatrixAndRangeThatTheStreamDeclares)
{
    struct Case {
        const char* name;
        QString size;
        QString conversion;
        QStringList encoding;
    };
    const QStringList h264{"-c:v", "libx264"};
    const Case cases[] = {
        {"BT.601, limited", "320x180", "scale=out_color_matrix=bt601:out_range=tv",
         h264 + QStringList{"-colorspace", "smpte170m", "-color_range", "tv"}},
        {"BT.709, limited", "320x180", "scale=out_color_matrix=bt709:out_range=tv",
         h264 + QStringList{"-colorspace", "bt709", "-color_range", "tv"}},
        {"BT.601, full", "320x180", "scale=out_color_matrix=bt601:out_range=pc",
         h264 + QStringList{"-colorspace", "smpte170m", "-color_range", "pc"}},
        {"BT.709, full", "320x180", "scale=out_color_matrix=bt709:out_range=pc",
         h264 + QStringList{"-colorspace", "bt709", "-color_range", "pc"}},
        {"HD that declares nothing", "1280x720", "scale=out_color_matrix=bt709:out_range=tv", h264},
        {"SD that declares nothing", "320x180", "scale=out_color_matrix=bt601:out_range=tv", h264},
        {"Sorenson H.263", "320x180", "scale=out_color_matrix=bt601:out_range=tv", {"-c:v", "flv"}},
    };
    // Three unequal components let a wrong matrix show: BT.601 data read as BT.709 would turn the
    // green of 40 into about 60, beyond the tolerance of 12.
    const QColor colour(0xc8, 0x28, 0x78);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one playback and each stream starts near 0, so the last one must be
        // dropped for the new first picture to be shown at once.
        playback.flush();
        const QImage picture = firstPicture(colourStream(colour.name(), c.size, c.conversion, c.encoding));
        EXPECT_EQ(picture.size().width(), c.size.section('x', 0, 0).toInt());
        EXPECT_PRED2(looksLike, colourAt(picture, 0.5, 0.5), colour);
    }
}

TEST_F(PictureTest, ColourBarsComeOutInTheirOrder)
{
    const QImage picture =
        firstPicture(avtest::makeMedia({"-f", "lavfi", "-i", "smptebars=size=320x180:rate=25", "-frames:v", "1", "-c:v",
                                        "libx264", "-pix_fmt", "yuv420p"}));
    const QColor bars[] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                           {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
    // Samples the middle of each seventh of the width: bar 0 at 0.07, bar 6 at 0.93. A height of
    // 0.3 stays within the tall upper bars, clear of the other patterns below.
    for (int bar = 0; bar < 7; ++bar)
        EXPECT_PRED2(looksLike, colourAt(picture, (bar + 0.5) / 7, 0.3), bars[bar]) << "bar " << bar;
}
