#pragma once

#include "platform/base/Clock.h"

#include <functional>

namespace support {

/// Runs the event loop until `condition` holds. The limit only ends a test that is failing anyway.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, base::Milliseconds limit = 30s);

/// Runs what is already queued, deferred deletions included.
void processEvents();

} // namespace support

#define ASSERT_EVENTUALLY(...) ASSERT_TRUE(::support::eventually([&] { return bool(__VA_ARGS__); })) << #__VA_ARGS__
#define EXPECT_EVENTUALLY(...) EXPECT_TRUE(::support::eventually([&] { return bool(__VA_ARGS__); })) << #__VA_ARGS__
