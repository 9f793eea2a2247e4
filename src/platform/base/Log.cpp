/*
 * Defines the log category; by default it lets through warnings and above.
 */
#include "platform/base/Log.h"

Q_LOGGING_CATEGORY(debugLog, "zelvo.debug", QtWarningMsg)
