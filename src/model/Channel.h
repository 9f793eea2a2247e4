#pragma once

#include "model/ContentCategory.h"
#include "model/ProgramCategory.h"
#include "model/Record.h"
#include "model/Schedule.h"

namespace model {

/// A channel of any type; `channel_type_id` tells which.
class Channel : public Record {
    Q_OBJECT
    ZELVO_RECORD(Channel)
    ZELVO_FIELD(QString, channel_id, "")
    ZELVO_FIELD(QString, channel_name, "")
    ZELVO_FIELD(QString, alias, "")
    ZELVO_FIELD(QString, channel_descr, "")
    ZELVO_FIELD(int, channel_type_id, 1)
    ZELVO_FIELD(QString, channel_category_id, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(QString, msg_subs_appl, "")
    ZELVO_FIELD(QString, msg_subs_ip, "")
    ZELVO_FIELD_KEY(QString, video_url, nullptr, QString())
    ZELVO_FIELD_KEY(QString, chat_lasttime, "server_time", "")
    ZELVO_FIELD(QString, link, "")
    ZELVO_LIST(ProgramCategory, programCategoryList, "program_category_list", CreatedEmpty)
    ZELVO_LIST(ContentCategory, categoryList, "category_list", CreatedEmpty)
    ZELVO_LIST(Schedule, scheduleList, "schedule_list", CreatedEmpty)
};

} // namespace model
