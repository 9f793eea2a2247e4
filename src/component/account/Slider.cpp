/*
 * Stores a viewer's move, clamped to the range, before moved tells listeners to read it.
 */
#include "component/account/Slider.h"

namespace component {

void Slider::move(double value)
{
    if (!usable())
        return;
    this->value(std::clamp(value, from(), to()));
    emit moved();
}

} // namespace component
