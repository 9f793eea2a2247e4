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
public:
    /// When the entry runs, "06:00 – 07:00"; its start alone where it gives no end.
    Q_INVOKABLE QString timeSpan() const
    {
        return end_time_text().isEmpty() ? start_time_text() : start_time_text() + " – " + end_time_text();
    }
    /// What a record of the day list shows: its date, or its programme where it has none.
    Q_INVOKABLE QString label() const { return schedule_date().isEmpty() ? program_name() : schedule_date(); }
};

} // namespace model
