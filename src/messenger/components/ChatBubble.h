#pragma once

#include "messenger/models/chat/ChatMessageItem.h"

#include <QVariantMap>

namespace messenger {

/// What the message bubble shows of one item: who wrote it (`own`, `name`), which container (`kind`: "text",
/// "picture", "video", "voice" or "" for none) and its content (`text`, `picture`, `duration`).
QVariantMap presentBubble(const ChatMessageItem& item);

} // namespace messenger
