#pragma once

#include "messenger/proxy/core/SqlTableScheme.h"
#include "platform/base/Instance.h"

#include <QSqlDatabase>
#include <QVariantMap>

#include <optional>

namespace messenger {

/// One row as the store answers it, by column name.
using Row = QVariantMap;
using Rows = QList<Row>;

/// A term of a WHERE clause: the column, the operator and the value, which is always bound as a parameter.
struct Condition {
    QString column;
    QString op = "=";
    QVariant value;
};
using Conditions = QList<Condition>;

/// The two clause texts of an ORDER BY, such as {"count_unread DESC", "full_name COLLATE NOCASE ASC"}.
using Order = std::pair<QString, QString>;

/// The messenger's SQLite database, for the whole process, used synchronously on the UI thread.
///
/// Every value reaches SQLite as a bound parameter. A statement that fails is a store error: the operation answers
/// nothing (or false) and writes the reason to the debug log, and its caller ends the step it was in. An empty
/// condition value, and a new row with a text that holds no value at all, are refused the same way.
/// Each statement commits on its own, and a commit reaches the disk before the operation returns.
class SqlDataManager {
public:
    /// The schema version; an installed one below it empties every table.
    static constexpr int version = 20;
    static constexpr auto VERSION_KEY = "database-version";

    static SqlDataManager& instance();

    /// Opens the database file `name` (".db" appended unless it holds one) in the documents folder, unless one is
    /// open already.
    bool connectDataBase(const QString& name);
    bool isOpen() const;
    /// The open file, empty when none is.
    QString filePath() const;

    int getInstalledVersion() const;
    /// Stores `version`, whatever is given.
    void updateInstalledVersion(int ignored = version);

    /// Creates the table and its indexes when missing, dropping it first when asked; nothing without a database.
    bool createTable(const SqlTableScheme& scheme, bool drop = false);
    bool dropTable(const QString& table);

    /// All columns of the matching rows; without an order, in the order they were stored.
    std::optional<Rows> select(const QString& table, const Conditions& conditions = {},
                               const std::optional<Order>& order = {}, int limit = 0, int offset = 0);
    /// Updates the rows matching `keys`, or inserts one when none does; without keys, inserts.
    std::optional<Rows> save(const QString& table, const QStringList& fields, const QVariantList& values,
                             const Conditions& keys = {});
    std::optional<Rows> insert(const QString& table, const QStringList& fields, const QVariantList& values);
    std::optional<Rows> update(const QString& table, const QStringList& fields, const QVariantList& values,
                               const Conditions& conditions);
    /// Deletes the matching rows.
    bool remove(const QString& table, const Conditions& conditions);
    /// Runs a statement given whole, which takes no values.
    bool doRawQuery(const QString& statement);
    /// The non-null values of `column` among the matching rows.
    std::optional<int> count(const QString& table, const QString& column, const Conditions& conditions = {});

    /// Closes the database, deletes its file, and opens it again when asked.
    void databaseDoom(bool reopen = false);
    bool isDataBaseExist(const QString& name) const;
    /// The database stays open for the process.
    void closeConnection() {}

private:
    friend SqlDataManager& base::instance<SqlDataManager>();
    SqlDataManager() = default;
    ~SqlDataManager();

    static QString fileName(const QString& name);
    std::optional<QSqlQuery> run(const QString& statement, const QVariantList& values);
    std::optional<QString> where(const Conditions& conditions, QVariantList& values) const;

    QString connection_;
    QString name_;
};

} // namespace messenger
