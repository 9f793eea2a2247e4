#pragma once

#include "platform/rtmp/Message.h"

#include <optional>
#include <vector>

namespace rtmp {

/// The media messages inside an aggregate message: FLV tags, each followed by its back pointer. Their times
/// are moved so the first one falls on the aggregate's own time. Nothing when the tags are malformed.
std::optional<std::vector<Message>> splitAggregate(const Message& aggregate);

} // namespace rtmp
