#pragma once

#include "model/Record.h"

namespace model {

/// A photo of a content detail.
class Photo : public Record {
    Q_OBJECT
    ZELVO_RECORD(Photo)
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(QString, filename, "")
    ZELVO_FIELD(QString, thumbnail, "")
};

} // namespace model
