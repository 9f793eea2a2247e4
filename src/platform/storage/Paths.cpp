/*
 * Works out each folder anew on every call, from ZELVO_HOME or the standard locations, and creates
 * all but the pictures folder; an empty ZELVO_HOME counts as unset.
 */
#include "platform/storage/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace storage {
namespace {

QString place(const char* below, QStandardPaths::StandardLocation location)
{
    const QString home = qEnvironmentVariable("ZELVO_HOME");
    // The name in below counts only under ZELVO_HOME: with /tmp/z, "cache" gives /tmp/z/cache.
    const QString folder =
        home.isEmpty() ? QStandardPaths::writableLocation(location) + "/zelvo" : home + '/' + QString(below);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString preferencesFolder()
{
    return place("preferences", QStandardPaths::GenericConfigLocation);
}

QString cacheFolder()
{
    return place("cache", QStandardPaths::GenericCacheLocation);
}

QString storageFolder()
{
    return place("storage", QStandardPaths::GenericDataLocation);
}

// Without ZELVO_HOME this is the same folder as storageFolder, so file names must not clash
// between them.
QString documentsFolder()
{
    return place("documents", QStandardPaths::GenericDataLocation);
}

QString picturesFolder()
{
    const QString home = qEnvironmentVariable("ZELVO_HOME");
    return home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : home + "/pictures";
}

} // namespace storage
