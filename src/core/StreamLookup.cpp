#include "core/StreamLookup.h"

namespace core {
namespace {

StreamLookup::Maker& maker()
{
    static StreamLookup::Maker bound;
    return bound;
}

} // namespace

void StreamLookup::bind(Maker maker)
{
    core::maker() = std::move(maker);
}

std::unique_ptr<StreamLookup> StreamLookup::make(std::shared_ptr<model::Channel> channel,
                                                 std::shared_ptr<model::Program> program, const QString& vcodec)
{
    return maker() ? maker()(std::move(channel), std::move(program), vcodec) : nullptr;
}

} // namespace core
