#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace base {

/// A wait for one of several outcomes. The first to happen ends the wait and then runs its handler; the wait also
/// ends with its owner, or when it is begun anew.
///
///     login_.begin()
///         .on(&customers, &CustomerServices::HTTPLoginCompleted, [this] { showOutcome(); })
///         .on(&customers, &CustomerServices::HTTPError, [this] { showFailure(); });
class Wait {
public:
    Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait() { cancel(); }

    Wait& begin()
    {
        cancel();
        return *this;
    }

    /// Adds an outcome. The handler takes all of the signal's arguments, or none.
    template <class Sender, class Base, class... Args, class Handler>
    Wait& on(const Sender* sender, void (Base::*signal)(Args...), Handler handler)
    {
        return onlyIf(
            sender, signal, [] { return true; }, std::move(handler));
    }

    /// Adds an outcome that happens only when `counts` says so as the signal arrives.
    template <class Sender, class Base, class... Args, class Handler>
    Wait& onlyIf(const Sender* sender, void (Base::*signal)(Args...), std::function<bool()> counts, Handler handler)
    {
        connections_.push_back(QObject::connect(
            sender, signal, [this, counts = std::move(counts), handler = std::move(handler)](Args... args) {
                if (!counts())
                    return;
                cancel();
                if constexpr (std::is_invocable_v<Handler, Args...>)
                    handler(args...);
                else
                    handler();
            }));
        return *this;
    }

    void cancel()
    {
        for (const auto& connection : std::exchange(connections_, {}))
            QObject::disconnect(connection);
    }

    bool pending() const { return !connections_.empty(); }

private:
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace base
