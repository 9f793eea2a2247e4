#pragma once

#include "model/Record.h"

namespace model {

/// A tab of the schedule panel.
class ScheduleType : public Record {
    Q_OBJECT
    ZELVO_RECORD(ScheduleType)
    ZELVO_FIELD(QString, schedule_type_id, "")
    ZELVO_FIELD(QString, schedule_type_name, "")
    ZELVO_FIELD(QString, thumbnail, "")
};

} // namespace model
