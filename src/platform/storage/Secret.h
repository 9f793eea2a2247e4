#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace storage {

/// Seals short secrets under a key that only this installation holds: a file of its own, private to the user,
/// beside the preferences.
class Secret {
public:
    /// The sealed form, as printable text.
    static QString seal(const QString& plain);
    /// The secret, or nothing when `sealed` is damaged or was sealed under another key.
    static std::optional<QString> open(const QString& sealed);
};

} // namespace storage
