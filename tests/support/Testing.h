#pragma once

// What every test file needs.

#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
