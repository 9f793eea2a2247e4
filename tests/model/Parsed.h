#pragma once

#include "model/Record.h"
#include "platform/json/Json.h"

#include <memory>

namespace recordtest {

/// A record of type `T` built from this JSON text.
template <class T>
std::shared_ptr<T> build(const char* text)
{
    const auto source = json::parse(text);
    return model::make<T>(&*source);
}

} // namespace recordtest
