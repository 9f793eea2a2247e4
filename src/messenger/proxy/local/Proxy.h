#pragma once

#include "messenger/proxy/core/SqlDataManager.h"
#include "platform/json/Json.h"

#include <QVariantMap>

namespace messenger {

/// A record of one of the store's tables: one field per column after `id`, texts starting as "" and integers as 0.
/// Making a record creates its table when missing.
class Proxy {
public:
    virtual ~Proxy() = default;

    const QString& TABLE_NAME() const { return scheme_.name(); }
    const SqlTableScheme& scheme() const { return scheme_; }

    /// The record's field names, and their values in the same order.
    QStringList getProperties() const;
    QVariantList getValues() const;

    QVariant value(const QString& field) const { return values_.value(field); }
    QString text(const QString& field) const { return values_.value(field).toString(); }
    int integer(const QString& field) const { return values_.value(field).toInt(); }
    /// Sets a field; a name that is not one of the record's is ignored.
    void set(const QString& field, const QVariant& value);
    /// The fields by name, as the lists of the screens take them.
    const QVariantMap& values() const { return values_; }

    /// Copies every column but `id` of the first row into the record; no row leaves it as it was.
    void initializeData(const Rows& rows);
    /// Sets every text field whose name is a key of `source` to that value as text (a null value as ""); integer
    /// fields are left as they are.
    void setupValuesFromModel(const json::Value& source);
    void setupValuesFromModel(const QVariantMap& source);

    bool destroyScheme();
    bool resetScheme(bool drop = false);

    /// Inserts the record; the keyed record types update their row instead when it exists.
    virtual bool save();

protected:
    explicit Proxy(SqlTableScheme scheme);

    /// Loads the first row whose `column` is `value`; whether one was found.
    bool loadBy(const QString& column, const QString& value);
    /// Update-or-insert by the key column.
    bool saveBy(const QString& key);
    /// Deletes the rows whose key column equals the record's.
    bool deleteBy(const QString& key);

private:
    bool isText(const QString& field) const;

    SqlTableScheme scheme_;
    QVariantMap values_;
};

/// The base of the record types; the XML forms of a record.
class AbstractProxy : public Proxy {
public:
    static constexpr auto KEY_FIELD_NAMES = "ABSTRACT_MODEL_FIELD_NAMES";
    static constexpr auto KEY_FIELD_VALUES = "ABSTRACT_MODEL_FIELD_VALUES";

    /// The selected rows as an element named after the table with an "s", holding one element per row.
    QString getRowAsXML(const Conditions& conditions = {});
    /// Sets each field named like a child of `element` to the child's text.
    void setValuesFromXML(const QString& element);
    /// The record as one element, with one child per field.
    QString getXMLFieldValue(const QString& rowName = "Row") const;
    /// The field names, with `prefix`, and their values.
    QVariantMap getPropertyFieldsAndValues(const QString& prefix = "") const;
    /// Takes a row's columns, with `prefix` cut from their names.
    void setValuesFromSQLData(const Row& row, const QString& prefix = "");
    /// A row's columns, with `prefix` cut from their names, as one element.
    static QString getXMLFromSQLData(const Row& row, const QString& prefix = "", const QString& rowName = "Row");
    /// Hands the text of each child of the list element to `insertRowFromXML`.
    void inserRowsfromXML(const QString& list);

protected:
    /// Does nothing in every record type.
    virtual void insertRowFromXML(const QString&) {}

protected:
    using Proxy::Proxy;
};

} // namespace messenger
