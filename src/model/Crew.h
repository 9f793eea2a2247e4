#pragma once

#include "model/Record.h"

namespace model {

/// One member of a crew.
class Crew : public Record {
    Q_OBJECT
    ZELVO_RECORD(Crew)
    ZELVO_FIELD(QString, crew_id, "")
    ZELVO_FIELD(QString, crew_name, "")
};

} // namespace model
