#pragma once

#include <QString>

#include <optional>

namespace messenger {

/// One column of a table: its name, type and constraints, and the text that defines it in CREATE TABLE.
class SqlFieldValueObject {
public:
    static constexpr auto AUTOINCREMENT = "AUTOINCREMENT";
    static constexpr auto PRIMARY_KEY = "PRIMARY KEY";
    static constexpr auto NULL_ = " NULL";
    static constexpr auto NOT_NULL = " NOT NULL";

    SqlFieldValueObject() = default;
    SqlFieldValueObject(QString name, QString type) : fieldName_(std::move(name)), fieldType_(std::move(type)) {}

    const QString& fieldName() const { return fieldName_; }
    const QString& fieldType() const { return fieldType_; }
    int fieldLimit() const { return fieldLimit_; }
    bool autoIncrement() const { return autoIncrement_; }
    bool primaryKey() const { return primaryKey_; }
    const std::optional<QString>& defaultValue() const { return defaultValue_; }
    bool isNull() const { return isNull_; }

    void setFieldName(const QString& name) { fieldName_ = name; }
    void setFieldType(const QString& type) { fieldType_ = type; }
    void setFieldLimit(int limit) { fieldLimit_ = limit; }
    void setAutoIncrement(bool on) { autoIncrement_ = on; }
    void setPrimaryKey(bool on) { primaryKey_ = on; }
    void setDefaultValue(std::optional<QString> value) { defaultValue_ = std::move(value); }
    void setIsNull(bool nullable) { isNull_ = nullable; }

    /// Whether a record carries the column as one of its fields; a column that only the table has stays NULL.
    bool inRecord() const { return inRecord_; }
    void setInRecord(bool on) { inRecord_ = on; }

    /// The column's definition, such as "full_name TEXT NULL".
    QString field() const;

private:
    QString fieldName_;
    QString fieldType_;
    int fieldLimit_ = 0;
    bool autoIncrement_ = false;
    bool primaryKey_ = false;
    std::optional<QString> defaultValue_;
    bool isNull_ = false;
    bool inRecord_ = true;
};

} // namespace messenger
