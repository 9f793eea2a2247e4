/*
 * Generates one PrintTo overload per listed Qt type, writing the value's QDebug text to the stream
 * that GoogleTest passes in.
 */
#pragma once

#include <QDebug>
#include <QJsonValue>
#include <QSize>
#include <QUrl>
#include <QVariant>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

#define ZELVO_PRINT_WITH_QDEBUG(Type)                                                                                  \
    inline void PrintTo(const Type& value, std::ostream* out)                                                          \
    {                                                                                                                  \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

// The overloads stand in the global namespace beside the Qt types, where GoogleTest's
// argument-dependent lookup finds them. Being inline, they may be included in several sources.
ZELVO_PRINT_WITH_QDEBUG(QString)
ZELVO_PRINT_WITH_QDEBUG(QByteArray)
ZELVO_PRINT_WITH_QDEBUG(QVariant)
ZELVO_PRINT_WITH_QDEBUG(QJsonValue)
ZELVO_PRINT_WITH_QDEBUG(QSize)
ZELVO_PRINT_WITH_QDEBUG(QUrl)

#undef ZELVO_PRINT_WITH_QDEBUG
