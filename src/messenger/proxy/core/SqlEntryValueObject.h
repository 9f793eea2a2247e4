#pragma once

#include <QString>
#include <QVariant>

namespace messenger {

/// A key and a value. Both are shared by every instance: the last one made is what all of them report.
class SqlEntryValueObject {
public:
    static SqlEntryValueObject createEntry(const QString& key, const QVariant& value);

    QString key() const { return key_; }
    QVariant value() const { return value_; }

private:
    static inline QString key_;
    static inline QVariant value_;
};

inline SqlEntryValueObject SqlEntryValueObject::createEntry(const QString& key, const QVariant& value)
{
    key_ = key;
    value_ = value;
    return {};
}

} // namespace messenger
