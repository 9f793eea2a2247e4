#pragma once

#include "platform/rtmp/Amf.h"

#include <QHash>

#include <functional>
#include <optional>
#include <type_traits>

namespace rtmp {

using Arguments = std::vector<amf::Value>;

/// The methods that the far side may call by name. Calls of any other name are answered with an error.
class Client {
public:
    using Method = std::function<std::optional<amf::Value>(const Arguments&)>;

    /// Registers a method; its handler returns the answer, or nothing when it has none.
    template <class Handler>
    void on(const QString& name, Handler handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler, const Arguments&>>)
            methods_.insert(name, [handler = std::move(handler)](const Arguments& arguments) {
                handler(arguments);
                return std::optional<amf::Value>();
            });
        else
            methods_.insert(name, [handler = std::move(handler)](const Arguments& arguments) {
                return std::optional<amf::Value>(handler(arguments));
            });
    }
    void remove(const QString& name) { methods_.remove(name); }
    bool has(const QString& name) const { return methods_.contains(name); }

    /// Runs the method; nothing at all when it is unknown, an undefined value when it answers nothing.
    std::optional<std::optional<amf::Value>> invoke(const QString& name, const Arguments& arguments) const
    {
        const auto found = methods_.find(name);
        if (found == methods_.end())
            return std::nullopt;
        return found.value()(arguments);
    }

private:
    QHash<QString, Method> methods_;
};

/// What to do with the answer to a call: its result, or the status object of its failure.
struct Responder {
    std::function<void(const amf::Value& result)> result;
    std::function<void(const amf::Value& info)> status;
};

} // namespace rtmp
