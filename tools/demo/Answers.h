#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

namespace demo {

/// A JSON answer of a stand-in.
inline Answer jsonAnswer(const Json& value)
{
    return Answer{QByteArray::fromStdString(value.dump())};
}

/// The answer of an operation: its "rcode" and its message.
inline Answer outcome(int rcode, const QString& message)
{
    return jsonAnswer({{"rcode", rcode}, {"message", message.toStdString()}});
}

/// A request field read as a whole number; `fallback` when it is none.
inline int intField(const Received& request, const char* name, int fallback)
{
    bool ok = false;
    const int value = request.fields.value(name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

/// Whether the request comes from a logged-in customer.
inline bool loggedIn(const Received& request)
{
    const QString customer = request.fields.value("customer_id");
    return !customer.isEmpty() && customer != "-2";
}

} // namespace demo
