#pragma once

#include <QLoggingCategory>

/// The debug log: `qCDebug(debugLog) << ...`. Silent unless QT_LOGGING_RULES="zelvo.*=true".
/// It never gets a password, a token, a payment field or the service credential.
Q_DECLARE_LOGGING_CATEGORY(debugLog)
