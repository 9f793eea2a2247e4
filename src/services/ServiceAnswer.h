#pragma once

#include "platform/json/Json.h"

#include <QString>

namespace services {

/// Whether an answer refuses what was asked: its "rcode" is present and reads as 0.
bool isRefusal(const json::Value& answer);

/// Whether a parameter reads as the number 0, as a first page does.
bool looselyZero(const QString& value);

} // namespace services
