#include "core/Playback.h"

namespace core {
namespace {

PlaybackParts::Maker& maker()
{
    static PlaybackParts::Maker bound;
    return bound;
}

} // namespace

void PlaybackParts::bind(Maker maker)
{
    core::maker() = std::move(maker);
}

PlaybackParts PlaybackParts::make(MainControllerView& view)
{
    return maker() ? maker()(view) : PlaybackParts{};
}

} // namespace core
