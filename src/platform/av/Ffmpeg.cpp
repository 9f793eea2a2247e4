/*
 * Wraps the parts of FFmpeg that need manual buffers or C callbacks, so that callers deal in
 * owning handles, QByteArray and QString.
 */
#include "platform/av/Ffmpeg.h"

#include "platform/base/Log.h"

#include <cstring>
#include <mutex>

namespace av::ffmpeg {

namespace {

void toDebugLog(void* object, int level, const char* format, va_list arguments)
{
    if (level > AV_LOG_WARNING)
        return;
    char line[512];
    // FFmpeg reads and updates this flag to know whether a line begins; starting it at 1 gives the
    // text of each call its context prefix.
    int prefix = 1;
    av_log_format_line2(object, level, format, arguments, line, sizeof line, &prefix);
    qCDebug(debugLog).noquote() << "ffmpeg:" << QByteArray(line).trimmed();
}

} // namespace

void routeLogToDebugLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(toDebugLog); });
}

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

bool setExtradata(AVCodecContext& context, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    // The context frees its extradata with FFmpeg's own allocator, so the copy has to come from
    // there too.
    context.extradata = static_cast<uint8_t*>(av_mallocz(size_t(bytes.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context.extradata)
        return false;
    std::memcpy(context.extradata, bytes.constData(), size_t(bytes.size()));
    context.extradata_size = int(bytes.size());
    return true;
}

Packet packetOf(const char* bytes, qsizetype size)
{
    Packet packet(av_packet_alloc());
    // On failure the handle frees the empty packet and the caller gets null.
    if (!packet || av_new_packet(packet.get(), int(size)) < 0)
        return {};
    std::memcpy(packet->data, bytes, size_t(size));
    return packet;
}

} // namespace av::ffmpeg
