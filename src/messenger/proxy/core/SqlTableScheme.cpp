#include "messenger/proxy/core/SqlTableScheme.h"

namespace messenger {

SqlTableScheme::SqlTableScheme(QString name) : name_(std::move(name))
{
    // The whole constraint sits in the type, so that SQLite makes `id` the row id.
    scheme_.append(SqlFieldValueObject("id", "INTEGER PRIMARY KEY AUTOINCREMENT"));
}

SqlFieldValueObject& SqlTableScheme::addField(const QString& name, const QString& type,
                                              std::optional<QString> defaultValue, bool isNull)
{
    SqlFieldValueObject column(name, type);
    if (type == SqlType::VARCHAR)
        column.setFieldLimit(255);
    column.setDefaultValue(std::move(defaultValue));
    column.setIsNull(isNull);
    scheme_.append(column);
    return scheme_.last();
}

QStringList SqlTableScheme::fields() const
{
    QStringList names;
    for (const SqlFieldValueObject& column : scheme_)
        names << column.fieldName();
    return names;
}

const SqlFieldValueObject* SqlTableScheme::column(const QString& name) const
{
    for (const SqlFieldValueObject& column : scheme_)
        if (column.fieldName() == name)
            return &column;
    return nullptr;
}

} // namespace messenger
