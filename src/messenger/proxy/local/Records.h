#pragma once

#include "messenger/proxy/local/Proxy.h"

/// Typed access to a column of a record type.
#define MESSENGER_TEXT_COLUMN(name)                                                                                    \
    QString name() const                                                                                               \
    {                                                                                                                  \
        return text(#name);                                                                                            \
    }                                                                                                                  \
    void set_##name(const QString& value)                                                                              \
    {                                                                                                                  \
        set(#name, value);                                                                                             \
    }

#define MESSENGER_INT_COLUMN(name)                                                                                     \
    int name() const                                                                                                   \
    {                                                                                                                  \
        return integer(#name);                                                                                         \
    }                                                                                                                  \
    void set_##name(int value)                                                                                         \
    {                                                                                                                  \
        set(#name, value);                                                                                             \
    }
