#include "messenger/proxy/local/Proxy.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace messenger {
namespace {

SqlDataManager& store()
{
    return SqlDataManager::instance();
}

} // namespace

Proxy::Proxy(SqlTableScheme scheme) : scheme_(std::move(scheme))
{
    for (const SqlFieldValueObject& column : scheme_.scheme().mid(1))
        if (column.inRecord())
            values_.insert(column.fieldName(),
                           column.fieldType() == SqlType::INT ? QVariant(0) : QVariant(QString("")));
    store().createTable(scheme_, false);
}

QStringList Proxy::getProperties() const
{
    QStringList names;
    for (const SqlFieldValueObject& column : scheme_.scheme().mid(1))
        if (column.inRecord())
            names << column.fieldName();
    return names;
}

QVariantList Proxy::getValues() const
{
    QVariantList list;
    for (const QString& name : getProperties())
        list << values_.value(name);
    return list;
}

bool Proxy::isText(const QString& field) const
{
    const SqlFieldValueObject* column = scheme_.column(field);
    return column && column->fieldType() != SqlType::INT;
}

void Proxy::set(const QString& field, const QVariant& value)
{
    const auto place = values_.find(field);
    if (place == values_.end())
        return;
    if (isText(field))
        *place =
            value.isNull() && value.typeId() != QMetaType::QString ? QVariant(QString()) : QVariant(value.toString());
    else
        *place = value.toInt();
}

void Proxy::initializeData(const Rows& rows)
{
    if (rows.isEmpty())
        return;
    const Row& row = rows.first();
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (row.contains(it.key()))
            set(it.key(),
                row.value(it.key()).isNull() && isText(it.key()) ? QVariant(QString("")) : row.value(it.key()));
}

void Proxy::setupValuesFromModel(const json::Value& source)
{
    if (!source.is_object())
        return;
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        if (!isText(it.key()))
            continue;
        if (const json::Value* value = json::member(source, it.key().toUtf8().constData()))
            // A null is no text: it is kept as "", not as the word.
            *it = value->is_null()                ? QString("")
                  : json::toText(*value).isNull() ? QString::fromStdString(value->dump())
                                                  : json::toText(*value);
    }
}

void Proxy::setupValuesFromModel(const QVariantMap& source)
{
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (isText(it.key()) && source.contains(it.key())) {
            const QVariant& value = source.value(it.key());
            *it = value.isNull() ? QString("") : value.toString();
        }
}

bool Proxy::destroyScheme()
{
    return store().dropTable(TABLE_NAME());
}

bool Proxy::resetScheme(bool drop)
{
    return store().createTable(scheme_, drop);
}

bool Proxy::save()
{
    return store().insert(TABLE_NAME(), getProperties(), getValues()).has_value();
}

bool Proxy::loadBy(const QString& column, const QString& value)
{
    const auto rows = store().select(TABLE_NAME(), {{column, "=", value}}, {}, 1);
    if (!rows || rows->isEmpty())
        return false;
    initializeData(*rows);
    return true;
}

bool Proxy::saveBy(const QString& key)
{
    return store().save(TABLE_NAME(), getProperties(), getValues(), {{key, "=", values_.value(key)}}).has_value();
}

bool Proxy::deleteBy(const QString& key)
{
    return store().remove(TABLE_NAME(), {{key, "=", values_.value(key)}});
}

QString AbstractProxy::getRowAsXML(const Conditions& conditions)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(TABLE_NAME() + 's');
    for (const Row& row : SqlDataManager::instance().select(TABLE_NAME(), conditions).value_or(Rows{})) {
        writer.writeStartElement(TABLE_NAME());
        for (const QString& name : getProperties())
            writer.writeTextElement(name, row.value(name).toString());
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return xml;
}

void AbstractProxy::setValuesFromXML(const QString& element)
{
    QXmlStreamReader reader(element);
    if (!reader.readNextStartElement())
        return;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
        if (!reader.hasError())
            set(name, text);
    }
}

QString AbstractProxy::getXMLFieldValue(const QString& rowName) const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(rowName);
    for (const QString& name : getProperties())
        writer.writeTextElement(name, text(name));
    writer.writeEndElement();
    return xml;
}

QVariantMap AbstractProxy::getPropertyFieldsAndValues(const QString& prefix) const
{
    QStringList names;
    for (const QString& name : getProperties())
        names << prefix + name;
    return {{KEY_FIELD_NAMES, names}, {KEY_FIELD_VALUES, getValues()}};
}

QString AbstractProxy::getXMLFromSQLData(const Row& row, const QString& prefix, const QString& rowName)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(rowName);
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (it.key().startsWith(prefix) && it.key().size() > prefix.size())
            writer.writeTextElement(it.key().mid(prefix.size()), it.value().toString());
    writer.writeEndElement();
    return xml;
}

void AbstractProxy::inserRowsfromXML(const QString& list)
{
    QXmlStreamReader reader(list);
    if (!reader.readNextStartElement())
        return;
    while (reader.readNextStartElement()) {
        const QString row = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!reader.hasError())
            insertRowFromXML(row);
    }
}

void AbstractProxy::setValuesFromSQLData(const Row& row, const QString& prefix)
{
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (it.key().startsWith(prefix))
            set(it.key().mid(prefix.size()), it.value());
}

} // namespace messenger
