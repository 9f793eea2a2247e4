#pragma once

#include "model/Record.h"

namespace model {

/// One entry of a schedule, which may hold entries of its own.
class Schedule : public Record {
    Q_OBJECT
    ZELVO_RECORD(Schedule)
    ZELVO_FIELD(QString, schedule_id, "")
    ZELVO_FIELD(QString, channel_id, "")
    ZELVO_FIELD(QString, program_id, "")
    ZELVO_FIELD(QString, content_id, "")
    ZELVO_FIELD(int, duration, 0)
    ZELVO_FIELD(QString, program_name, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(int, schedule_type_id, 1)
    ZELVO_FIELD(QString, start_time_text, "")
    ZELVO_FIELD(QString, end_time_text, "")
    ZELVO_FIELD(int, enable_record, 0)
    ZELVO_FIELD(int, enable_remove, 0)
    ZELVO_FIELD(int, enable_play, 0)
    ZELVO_FIELD(QString, schedule_date, "")
    ZELVO_FIELD(int, status, 0)
    ZELVO_LIST(Schedule, scheduleList, "schedule_list", CreatedEmpty)
};

} // namespace model
