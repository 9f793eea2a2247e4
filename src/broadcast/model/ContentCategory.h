#pragma once

#include "model/Record.h"

namespace broadcast {

/// A category of the broadcast store.
class ContentCategory : public model::Record {
    Q_OBJECT
    ZELVO_RECORD(ContentCategory)
    ZELVO_FIELD(QString, content_category_id, "")
    ZELVO_FIELD(QString, category_name, "")
};

} // namespace broadcast
