/*
 * Holds the whole store in memory as one JSON object, read from the file on construction; lookups
 * use memory, and each setValue writes the entire object out again. values_ stays an object, since
 * load accepts nothing else and setValue relies on it to erase and index by key.
 */
#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/storage/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace storage {

Preferences& Preferences::instance()
{
    return base::instance<Preferences>();
}

Preferences::Preferences()
{
    load();
}

QString Preferences::filePath() const
{
    return preferencesFolder() + "/preferences.json";
}

json::Value Preferences::value(const QString& key) const
{
    const json::Value* found = json::member(values_, key.toUtf8().constData());
    return found ? *found : json::Value();
}

void Preferences::setValue(const QString& key, const json::Value& value)
{
    if (value.is_null())
        values_.erase(key.toStdString());
    else
        values_[key.toStdString()] = value;
    save();
}

void Preferences::load()
{
    QFile file(filePath());
    // A file that cannot be opened, as on a first run, leaves the store empty and is not set
    // aside.
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto loaded = json::parse(file.readAll());
    file.close();
    if (loaded && loaded->is_object()) {
        values_ = std::move(*loaded);
        return;
    }
    // Kept for whoever wants to look at it; the next write starts a fresh file.
    const QString aside = filePath() + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddhhmmsszzz");
    QFile::rename(filePath(), aside);
    qCWarning(debugLog) << "the preferences were damaged and are kept aside in" << aside;
}

void Preferences::save() const
{
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(debugLog) << "cannot write the preferences:" << file.errorString();
        return;
    }
    // Narrowed to the owner before any content is written.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(json::dump(values_));
    // The old file is replaced only here; on failure it stays, while memory keeps the new value.
    if (!file.commit())
        qCWarning(debugLog) << "cannot write the preferences:" << file.errorString();
}

} // namespace storage
