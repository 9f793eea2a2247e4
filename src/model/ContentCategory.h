#pragma once

#include "model/Content.h"
#include "model/Record.h"

namespace model {

/// The contents of one category of a channel.
class ContentCategory : public Record {
    Q_OBJECT
    ZELVO_RECORD(ContentCategory)
    ZELVO_FIELD(QString, content_category_id, "")
    ZELVO_FIELD(QString, category_name, "")
    ZELVO_LIST(Content, contentList, "content_list", CreatedEmpty)
};

} // namespace model
