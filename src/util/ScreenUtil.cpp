/*
 * Holds the stage's size for the whole program, announces its changes and sorts its longer side
 * into three classes.
 */
#include "util/ScreenUtil.h"

#include "platform/base/Log.h"

namespace util {

ScreenUtil& ScreenUtil::getInstance()
{
    return base::instance<ScreenUtil>();
}

void ScreenUtil::setWidth(int width)
{
    // std::exchange stores the new value before the signal goes out, so a slot that reads
    // `width()` already sees it.
    if (width != width_)
        emit widthChanged(std::exchange(width_, width), width);
}

void ScreenUtil::setHeight(int height)
{
    if (height != height_)
        emit heightChanged(std::exchange(height_, height), height);
}

int ScreenUtil::getScreenClass() const
{
    const int longer = std::max(width_, height_);
    const int shorter = std::min(width_, height_);
    qCDebug(debugLog).nospace() << "Resolution : " << longer << "x" << shorter;
    // 960 is still `SMALL`, 961 to 1135 `MEDIUM`, 1136 and up `LARGE`; turning the screen changes
    // nothing.
    return longer >= 1136 ? LARGE : longer > 960 ? MEDIUM : SMALL;
}

} // namespace util
