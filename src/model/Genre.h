#pragma once

#include "model/Record.h"

namespace model {

/// A genre of a content.
class Genre : public Record {
    Q_OBJECT
    ZELVO_RECORD(Genre)
    ZELVO_FIELD(QString, genre_id, "")
    ZELVO_FIELD(QString, genre_name, "")
};

} // namespace model
