#include "messenger/utils/StringUtil.h"

#include "messenger/config/APIService.h"

#include <cmath>

namespace messenger {

QString StringUtil::convertToMMSS(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds > 3600)
        return "+1hr";
    const auto whole = static_cast<qint64>(seconds);
    return doubleDigitFormat(whole / 60) + ':' + doubleDigitFormat(whole % 60);
}

QString StringUtil::insert(const QString& text, const QString& insertion, qsizetype index)
{
    if (index < 0 || index > text.size())
        return text;
    return text.left(index) + insertion + text.mid(index);
}

QString StringUtil::thumbnailAddress(const QString& value)
{
    if (value.isEmpty())
        return {};
    const bool full = value.contains("http://") || value.startsWith("https://");
    // Only the file name takes the suffix, never a dot of the host.
    const qsizetype nameStart = value.lastIndexOf(QChar(0x2f)) + 1;
    const qsizetype dot = value.lastIndexOf('.');
    const QString resized = dot >= nameStart ? insert(value, "-100x100", dot) : value;
    return full ? resized : APIService::PATH_MEDIA_MESSAGE_IMAGES_URL() + resized;
}

} // namespace messenger
