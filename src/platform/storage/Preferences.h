#pragma once

#include "platform/base/Instance.h"
#include "platform/json/Json.h"

#include <QString>

namespace storage {

/// The device's one key-value store of preferences. Every write reaches the disk before it returns, by replacing
/// the file whole, so a kill loses at most that write. A damaged file is set aside and reads as empty.
class Preferences {
public:
    static Preferences& instance();

    /// The stored value, or null when the key is absent.
    json::Value value(const QString& key) const;
    /// Stores `value`; null empties the key.
    void setValue(const QString& key, const json::Value& value);

    QString filePath() const;

private:
    friend Preferences& base::instance<Preferences>();
    Preferences();

    void load();
    void save() const;

    json::Value values_ = json::Value::object();
};

} // namespace storage
