#pragma once

#include "model/Record.h"

namespace model {

/// The trailer of a content.
class Trailer : public Record {
    Q_OBJECT
    ZELVO_RECORD(Trailer)
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(QString, title, "")
    ZELVO_FIELD(int, video_duration, 0)
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(QString, description, "")
    ZELVO_FIELD(QString, prod_year, "")
};

} // namespace model
