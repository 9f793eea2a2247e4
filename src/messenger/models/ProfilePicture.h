#pragma once

#include "messenger/models/AbstractModel.h"

namespace messenger {

/// The files of an account's profile picture.
class ProfilePicture : public AbstractModel {
    Q_OBJECT
    ZELVO_RECORD(ProfilePicture)
    ZELVO_FIELD(QString, path, QString())
    ZELVO_FIELD(QString, thumb, QString())
    ZELVO_FIELD(QString, small, QString())
    ZELVO_FIELD(QString, original, QString())
};

} // namespace messenger
