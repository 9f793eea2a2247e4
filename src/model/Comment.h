#pragma once

#include "model/Record.h"

namespace model {

/// One comment on a product or a content.
class Comment : public Record {
    Q_OBJECT
    ZELVO_RECORD(Comment)
    ZELVO_FIELD(QString, comment_id, "")
    ZELVO_FIELD(QString, comment_text, "")
    ZELVO_FIELD_KEY(QString, display_name, "customer_name", "")
    /// Formatted by the server and shown as it stands.
    ZELVO_FIELD(QString, created, "")
};

} // namespace model
