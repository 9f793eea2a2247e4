#pragma once

#include <QObject>
#include <QString>

#include <utility>

namespace base {

/// Stores `value` in `member` and tells whether that changed it.
template <class T, class U>
bool assign(T& member, U&& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        // A null text and an empty one are different values.
        if (member == value && member.isNull() == QString(value).isNull())
            return false;
    } else if (member == value) {
        return false;
    }
    member = std::forward<U>(value);
    return true;
}

} // namespace base

/// Declares an observable value of a QObject, with an optional initial value:
///
///     ZELVO_PROPERTY(QString, title)      // read title(), write title("News"), observe titleChanged()
///     ZELVO_PROPERTY(int, volume, 100)
///
/// The signal is emitted only on a real change. Leaves the class in its public section.
#define ZELVO_PROPERTY(Type, name, ...)                                                                                \
private:                                                                                                               \
    Q_PROPERTY(Type name READ name WRITE name NOTIFY name##Changed)                                                    \
    Type name##_{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        return name##_;                                                                                                \
    }                                                                                                                  \
    void name(Type value)                                                                                              \
    {                                                                                                                  \
        if (::base::assign(name##_, std::move(value)))                                                                 \
            emit name##Changed();                                                                                      \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();
