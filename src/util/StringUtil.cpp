/*
 * Turns durations into clock texts, and checks and trims entered text. The three time formats
 * share `split`, which drops fractions of a second, and pad their numbers through
 * `doubleDigitFormat`.
 */
#include "util/StringUtil.h"

#include <QRegularExpression>

#include <cmath>

namespace util {
namespace {

struct Clock {
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

// Every caller passes a duration; anything else (negative, not a number) reads as none, and the hours stop
// where an integer does.
Clock split(double seconds)
{
    // Written as a negation because comparisons with NaN are false; `seconds <= 0` would let it
    // through to the cast.
    if (!(seconds > 0))
        seconds = 0;
    // Converting a double beyond the range of qint64 is undefined, so the cap, which also catches
    // infinity, must come before the cast.
    seconds = std::min(seconds, 9.0e15);
    const auto whole = static_cast<qint64>(std::floor(seconds));
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds.
    return {whole / 3600, whole % 3600 / 60, whole % 60};
}

QString hoursPart(qint64 hours)
{
    return hours == 0 ? QString("00:") : StringUtil::doubleDigitFormat(hours) + ':';
}

} // namespace

QString StringUtil::doubleDigitFormat(qint64 value)
{
    return value < 10 ? '0' + QString::number(value) : QString::number(value);
}

QString StringUtil::convertToHHMMSS(double seconds)
{
    const Clock clock = split(seconds);
    return hoursPart(clock.hours) + doubleDigitFormat(clock.minutes) + '.' + doubleDigitFormat(clock.seconds);
}

QString StringUtil::convertToHHMM(double seconds)
{
    const Clock clock = split(seconds);
    return hoursPart(clock.hours) + doubleDigitFormat(clock.minutes);
}

QString StringUtil::convertToHHMMLabel(double seconds)
{
    const Clock clock = split(seconds);
    // Only the hours are dropped when zero: 45 seconds read "00 Min".
    const QString hours = clock.hours == 0 ? QString() : doubleDigitFormat(clock.hours) + " Hour ";
    return hours + doubleDigitFormat(clock.minutes) + " Min";
}

bool StringUtil::isValidEmail(const QString& text)
{
    static const QRegularExpression address("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}");
    return address.match(text).hasMatch();
}

QString StringUtil::trim(const QString& text)
{
    const auto trimmed = [](QChar c) { return c.isSpace() || c == '|' || c == '"'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The bounds keep both loops inside the text; one made up only of trimmed characters ends with
    // `begin == end` and gives an empty string.
    while (begin < end && trimmed(text[begin]))
        ++begin;
    while (end > begin && trimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace util
