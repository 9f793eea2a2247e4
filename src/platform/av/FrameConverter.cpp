/*
 * Converts a decoded frame into a 32-bit QImage of the same size. Each call reduces the pixel
 * format to its plain twin, reuses or rebuilds the cached scaler, gives it the frame's colour
 * matrix and range when they differ from the last ones, and scales straight into a buffer that the
 * image then owns. The scaler and its colour setup last between calls, so a run of like frames
 * pays for the setup once.
 */
#include "platform/av/FrameConverter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace av {

namespace {

/// The full-range formats that FFmpeg names apart, as their plain twins.
AVPixelFormat plainFormat(AVPixelFormat format, bool& fullRange)
{
    // The flag is raised here but not cleared, so a full range that the frame itself declares
    // survives the default case.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        fullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        fullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        fullRange = true;
        return AV_PIX_FMT_YUV444P;
    default:
        return format;
    }
}

int matrixOf(const AVFrame& picture)
{
    switch (picture.colorspace) {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_FCC:
        return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M:
        return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return SWS_CS_ITU601;
    default:
        // Streams that say nothing follow the usual rule: HD pictures are BT.709, smaller ones BT.601.
        return picture.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    }
}

void freeAligned(void* data)
{
    av_free(data);
}

} // namespace

QImage FrameConverter::convert(const AVFrame& picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    bool fullRange = picture.color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat source = plainFormat(AVPixelFormat(picture.format), fullRange);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(source);
    if (!description)
        return {};
    const bool alpha = description->flags & AV_PIX_FMT_FLAG_ALPHA;
    const bool yuv = !(description->flags & AV_PIX_FMT_FLAG_RGB) && description->nb_components >= 3;

    // AV_PIX_FMT_RGB32 is the native-endian 0xAARRGGBB that QImage's 32-bit formats hold.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width, picture.height, source, picture.width,
                                       picture.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The call above frees the context it is given when the parameters differ, which is why the
    // handle released it first and now holds whichever context came back.
    if (!scaler_)
        return {};
    const int matrix = matrixOf(picture);
    if (yuv && (colouredScaler_ != scaler_.get() || matrix != matrix_ || fullRange != fullRange_)) {
        colouredScaler_ = scaler_.get();
        matrix_ = matrix;
        fullRange_ = fullRange;
        int* unusedTable;
        int unusedRange, brightness, contrast, saturation;
        int* table;
        // Reads the current settings so that the output table, brightness, contrast and saturation
        // go back unchanged; the call below replaces the source matrix and range and asks for
        // full-range output.
        sws_getColorspaceDetails(scaler_.get(), &unusedTable, &unusedRange, &table, &unusedRange, &brightness,
                                 &contrast, &saturation);
        sws_setColorspaceDetails(scaler_.get(), sws_getCoefficients(matrix), fullRange ? 1 : 0, table, 1, brightness,
                                 contrast, saturation);
    }

    // SIMD paths want aligned rows.
    const int stride = FFALIGN(picture.width * 4, 64);
    // Rows are rounded up to 64 bytes: a picture 100 wide needs 400 and gets 448.
    auto* data = static_cast<uchar*>(av_malloc(size_t(stride) * size_t(picture.height)));
    if (!data)
        return {};
    // The image frees the buffer through freeAligned when its last shared copy goes.
    QImage image(data, picture.width, picture.height, stride, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                 freeAligned, data);
    uint8_t* planes[] = {data};
    const int strides[] = {stride};
    sws_scale(scaler_.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
    return image;
}

} // namespace av
