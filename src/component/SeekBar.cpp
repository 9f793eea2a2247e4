/*
 * Reports a thumb drag as one start and one end, and formats seconds for the tip.
 */
#include "component/SeekBar.h"

#include <cmath>

namespace component {

void SeekBar::dragStart()
{
    if (!usable())
        return;
    dragging(true);
    emit changeStart();
}

void SeekBar::dragEnd(double at)
{
    if (!dragging())
        return;
    dragging(false);
    // A maximum below the minimum collapses the range to the minimum, because std::clamp needs
    // ordered bounds.
    value(std::clamp(at, minimum(), std::max(minimum(), maximum())));
    emit changeEnd(value());
}

QString SeekBar::formatFunction(double seconds) const
{
    // 3725.9 gives "01:02.05"; negatives count as 0.
    const qint64 whole = qint64(std::floor(std::max(0.0, seconds)));
    const auto two = [](qint64 number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); };
    return two(whole / 3600) + ":" + two(whole / 60 % 60) + "." + two(whole % 60);
}

} // namespace component
