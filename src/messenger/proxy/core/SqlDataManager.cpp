#include "messenger/proxy/core/SqlDataManager.h"

#include "platform/base/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace messenger {
namespace {

const QString connectionName = QStringLiteral("messenger");

/// Table and column names come from the record types, never from outside; this keeps a slip from becoming SQL.
bool plainName(const QString& name)
{
    static const QRegularExpression pattern("^[A-Za-z_][A-Za-z0-9_]*$");
    return pattern.match(name).hasMatch();
}

bool plainNames(const QStringList& names)
{
    return std::ranges::all_of(names, plainName);
}

bool knownOperator(const QString& op)
{
    static const QStringList operators = {"=", "<>", "!=", "<", "<=", ">", ">=", "LIKE"};
    return operators.contains(op);
}

Row rowOf(const QSqlQuery& query)
{
    Row row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

} // namespace

SqlDataManager& SqlDataManager::instance()
{
    return base::instance<SqlDataManager>();
}

SqlDataManager::~SqlDataManager()
{
    if (connection_.isEmpty())
        return;
    QSqlDatabase::database(connection_, false).close();
    connection_.clear();
    QSqlDatabase::removeDatabase(connectionName);
}

QString SqlDataManager::fileName(const QString& name)
{
    return storage::documentsFolder() + '/' + (name.contains(".db") ? name : name + ".db");
}

bool SqlDataManager::connectDataBase(const QString& name)
{
    if (isOpen())
        return true;
    QSqlDatabase database = QSqlDatabase::contains(connectionName)
                                ? QSqlDatabase::database(connectionName, false)
                                : QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(fileName(name));
    if (!database.open()) {
        qCWarning(debugLog) << "The messenger store cannot open:" << database.lastError().text();
        return false;
    }
    connection_ = connectionName;
    name_ = name;
    // The journal in WAL mode with full syncing: a statement that returned is on the disk, and readers of one
    // conversation do not wait on the writer.
    run("PRAGMA journal_mode=WAL", {});
    run("PRAGMA synchronous=FULL", {});
    return true;
}

bool SqlDataManager::isOpen() const
{
    return !connection_.isEmpty() && QSqlDatabase::database(connection_, false).isOpen();
}

QString SqlDataManager::filePath() const
{
    return isOpen() ? QSqlDatabase::database(connection_, false).databaseName() : QString();
}

int SqlDataManager::getInstalledVersion() const
{
    const json::Value stored = storage::Preferences::instance().value(VERSION_KEY);
    if (stored.is_number_integer())
        return stored.get<int>();
    return stored.is_string() ? QString::fromStdString(stored.get<std::string>()).toInt() : 0;
}

void SqlDataManager::updateInstalledVersion(int)
{
    storage::Preferences::instance().setValue(VERSION_KEY, version);
}

std::optional<QSqlQuery> SqlDataManager::run(const QString& statement, const QVariantList& values)
{
    if (!isOpen()) {
        qCWarning(debugLog) << "The messenger store is not open";
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        qCWarning(debugLog).noquote() << "Store error:" << query.lastError().text() << "in" << statement;
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(debugLog).noquote() << "Store error:" << query.lastError().text() << "in" << statement;
        return std::nullopt;
    }
    return query;
}

std::optional<QString> SqlDataManager::where(const Conditions& conditions, QVariantList& values) const
{
    QStringList terms;
    for (const Condition& condition : conditions) {
        if (!plainName(condition.column) || !knownOperator(condition.op))
            return std::nullopt;
        if (condition.value.typeId() == QMetaType::QString && condition.value.toString().isEmpty() &&
            !condition.value.toString().isNull()) {
            qCWarning(debugLog) << "Store error: an empty value for" << condition.column;
            return std::nullopt;
        }
        terms << condition.column + ' ' + condition.op + " ?";
        values << condition.value;
    }
    return terms.isEmpty() ? QString() : " WHERE " + terms.join(" AND ");
}

bool SqlDataManager::createTable(const SqlTableScheme& scheme, bool drop)
{
    if (!isOpen())
        return false;
    if (!plainName(scheme.name()) || !plainNames(scheme.fields()) || !plainNames(scheme.indexes()))
        return false;
    if (drop && !dropTable(scheme.name()))
        return false;
    QStringList definitions;
    for (const SqlFieldValueObject& column : scheme.scheme())
        definitions << column.field();
    if (!run("CREATE TABLE IF NOT EXISTS " + scheme.name() + " ( " + definitions.join(',') + " )", {}))
        return false;
    for (const QString& column : scheme.indexes())
        if (!run(QString("CREATE INDEX IF NOT EXISTS %1_%2 ON %1 (%2)").arg(scheme.name(), column), {}))
            return false;
    return true;
}

bool SqlDataManager::dropTable(const QString& table)
{
    return plainName(table) && run("DROP TABLE IF EXISTS " + table, {}).has_value();
}

std::optional<Rows> SqlDataManager::select(const QString& table, const Conditions& conditions,
                                           const std::optional<Order>& order, int limit, int offset)
{
    if (!plainName(table))
        return std::nullopt;
    QVariantList values;
    const std::optional<QString> clause = where(conditions, values);
    if (!clause)
        return std::nullopt;
    QString statement = "SELECT * FROM " + table + *clause;
    if (order) {
        static const QRegularExpression orderTerm(R"(^[A-Za-z_][A-Za-z0-9_]*( COLLATE NOCASE)?( ASC| DESC)?$)");
        if (!orderTerm.match(order->first).hasMatch() || !orderTerm.match(order->second).hasMatch())
            return std::nullopt;
        statement += " ORDER BY " + order->first + ", " + order->second;
    } else {
        statement += " ORDER BY id";
    }
    if (limit > 0)
        statement += QString(" LIMIT %1").arg(limit);
    if (offset > 0)
        statement += QString(limit > 0 ? " OFFSET %1" : " LIMIT -1 OFFSET %1").arg(offset);
    auto query = run(statement, values);
    if (!query)
        return std::nullopt;
    Rows rows;
    while (query->next())
        rows << rowOf(*query);
    return rows;
}

std::optional<Rows> SqlDataManager::save(const QString& table, const QStringList& fields, const QVariantList& values,
                                         const Conditions& keys)
{
    if (keys.isEmpty())
        return insert(table, fields, values);
    const auto found = select(table, keys, {}, 1);
    if (!found)
        return std::nullopt;
    return found->isEmpty() ? insert(table, fields, values) : update(table, fields, values, keys);
}

std::optional<Rows> SqlDataManager::insert(const QString& table, const QStringList& fields, const QVariantList& values)
{
    if (!plainName(table) || !plainNames(fields) || fields.size() != values.size() || fields.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (values[i].typeId() == QMetaType::QString && values[i].toString().isNull()) {
            qCWarning(debugLog) << "Store error: no value for" << fields[i];
            return std::nullopt;
        }
    const QString marks = QStringList(fields.size(), "?").join(',');
    auto query = run("INSERT INTO " + table + " (" + fields.join(',') + ") VALUES (" + marks + ')', values);
    if (!query)
        return std::nullopt;
    return select(table, {{"id", "=", query->lastInsertId()}});
}

std::optional<Rows> SqlDataManager::update(const QString& table, const QStringList& fields, const QVariantList& values,
                                           const Conditions& conditions)
{
    if (!plainName(table) || !plainNames(fields) || fields.size() != values.size() || fields.isEmpty())
        return std::nullopt;
    QVariantList bound;
    QStringList assignments;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        assignments << fields[i] + " = ?";
        // A text without a value is written as NULL.
        bound << (values[i].typeId() == QMetaType::QString && values[i].toString().isNull() ? QVariant() : values[i]);
    }
    const std::optional<QString> clause = where(conditions, bound);
    if (!clause || !run("UPDATE " + table + " SET " + assignments.join(", ") + *clause, bound))
        return std::nullopt;
    return select(table, conditions);
}

bool SqlDataManager::remove(const QString& table, const Conditions& conditions)
{
    if (!plainName(table))
        return false;
    QVariantList values;
    const std::optional<QString> clause = where(conditions, values);
    return clause && run("DELETE FROM " + table + *clause, values).has_value();
}

bool SqlDataManager::doRawQuery(const QString& statement)
{
    return run(statement, {}).has_value();
}

std::optional<int> SqlDataManager::count(const QString& table, const QString& column, const Conditions& conditions)
{
    if (!plainName(table) || !plainName(column))
        return std::nullopt;
    QVariantList values;
    const std::optional<QString> clause = where(conditions, values);
    if (!clause)
        return std::nullopt;
    auto query = run("SELECT COUNT(" + column + ") FROM " + table + *clause, values);
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toInt();
}

void SqlDataManager::databaseDoom(bool reopen)
{
    const QString name = name_;
    const QString path = filePath();
    if (!connection_.isEmpty())
        QSqlDatabase::database(connection_, false).close();
    connection_.clear();
    if (!path.isEmpty())
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
    if (reopen && !name.isEmpty())
        connectDataBase(name);
}

bool SqlDataManager::isDataBaseExist(const QString& name) const
{
    return QFile::exists(fileName(name));
}

} // namespace messenger
