#pragma once

#include "messenger/proxy/core/SqlFieldValueObject.h"

#include <QList>
#include <QStringList>

namespace messenger {

/// The column types of the store.
namespace SqlType {
inline const QString TEXT = QStringLiteral("TEXT");
inline const QString VARCHAR = QStringLiteral("VARCHAR");
inline const QString INT = QStringLiteral("INTEGER");
} // namespace SqlType

/// A table: its name and its columns in order, the first being `id`, the auto-incrementing key.
class SqlTableScheme {
public:
    explicit SqlTableScheme(QString name = {});

    const QString& name() const { return name_; }
    const QList<SqlFieldValueObject>& scheme() const { return scheme_; }

    /// Appends a column; a VARCHAR takes the limit 255.
    SqlFieldValueObject& addField(const QString& name, const QString& type, std::optional<QString> defaultValue = {},
                                  bool isNull = false);
    /// The column names in order, `id` first.
    QStringList fields() const;
    const SqlFieldValueObject* column(const QString& name) const;

    /// Columns that lookups go by; each gets an index.
    void addIndex(const QString& column) { indexes_ << column; }
    const QStringList& indexes() const { return indexes_; }

private:
    QString name_;
    QList<SqlFieldValueObject> scheme_;
    QStringList indexes_;
};

} // namespace messenger
