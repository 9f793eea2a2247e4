#pragma once

#include "broadcast/model/Res.h"
#include "model/Record.h"

namespace broadcast {

/// One broadcast content: live while `status` is 1, recorded otherwise.
class Content : public model::Record {
    Q_OBJECT
    ZELVO_RECORD(Content)
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(QString, title, "")
    ZELVO_FIELD(double, duration, 0)
    ZELVO_FIELD_KEY(QString, video_duration, "duration_text", "")
    ZELVO_FIELD(int, status, 0)
    ZELVO_FIELD(QString, status_name, "")
    ZELVO_FIELD(QString, created_time_text, "")
    ZELVO_FIELD(QString, created, "")
    ZELVO_FIELD(QString, live_url, "")
    ZELVO_FIELD(QString, filename, "")
    ZELVO_LIST(broadcast::Res, resList, "res_list", model::CreatedEmpty)
    ZELVO_FIELD(QString, thumbnail, "")
};

} // namespace broadcast
