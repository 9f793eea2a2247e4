#pragma once

#include <QString>

/// The client's places on the device. ZELVO_HOME puts them all in one folder; unset, the XDG places.
namespace storage {

QString preferencesFolder();
QString cacheFolder();
QString storageFolder();
QString documentsFolder();

} // namespace storage
