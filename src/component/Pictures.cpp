/*
 * Appends the display width to a picture address, so a width of 199.6 adds "&w=200".
 */
#include "component/Pictures.h"

namespace component {

QString Pictures::sized(const QString& thumbnail, double width)
{
    // Rounded before the test, so a width of 0.4 counts as none.
    const int pixels = qRound(width);
    return thumbnail.isEmpty() || pixels <= 0 ? QString() : thumbnail + "&w=" + QString::number(pixels);
}

} // namespace component
