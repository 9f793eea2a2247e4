// Decodes arbitrary bytes as a server answer and builds every record from the result, as the services do:
// the whole answer, each element of each array in it, and the stored form of each record read back.

#include "model/Ads.h"
#include "model/Apps.h"
#include "model/Chat.h"
#include "model/Comment.h"
#include "model/Content.h"
#include "model/Customer.h"
#include "model/Product.h"
#include "platform/json/Json.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class T>
void build(const json::Value& value)
{
    const auto record = model::make<T>(&value);
    const json::Value stored = record->toJson();
    const auto restored = model::make<T>(&stored);
    (void)model::copy(*restored);
    (void)json::dump(stored);
    (void)model::RecordList<T>::build(&value);
}

void buildAll(const json::Value& value)
{
    build<model::Ads>(value);
    build<model::Apps>(value);
    build<model::Channel>(value);
    build<model::ChannelCategory>(value);
    build<model::Chat>(value);
    build<model::Comment>(value);
    build<model::Content>(value);
    build<model::ContentCategory>(value);
    build<model::ContentRelated>(value);
    build<model::Crew>(value);
    build<model::CrewCategory>(value);
    build<model::Customer>(value);
    build<model::Genre>(value);
    build<model::Menu>(value);
    build<model::Photo>(value);
    build<model::Product>(value);
    build<model::Program>(value);
    build<model::ProgramCategory>(value);
    build<model::Res>(value);
    build<model::Schedule>(value);
    build<model::ScheduleType>(value);
    build<model::Trailer>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto decoded = json::parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded)
        return 0;
    buildAll(*decoded);
    // Lists of an answer are built from the values under its keys.
    if (decoded->is_object())
        for (const auto& [key, value] : decoded->items())
            buildAll(value);
    return 0;
}
