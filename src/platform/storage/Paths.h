#pragma once

#include <QString>

/// The client's places on the device. ZELVO_HOME puts them all in one folder; unset, the XDG places.
namespace storage {

QString preferencesFolder();
QString cacheFolder();
QString storageFolder();
QString documentsFolder();
/// The device's own pictures, which the client only reads: not made when missing. Under ZELVO_HOME, its
/// "pictures" folder; unset, the XDG pictures folder.
QString picturesFolder();

} // namespace storage
