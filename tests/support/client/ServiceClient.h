#pragma once

#include "demo/Servers.h"

#include <gtest/gtest.h>

namespace support {

/// A test of the service client against the stand-in servers, which it starts in process and points the
/// client's settings at.
class ServiceClientTest : public testing::Test {
protected:
    ServiceClientTest();

    demo::Servers servers;
};

} // namespace support
