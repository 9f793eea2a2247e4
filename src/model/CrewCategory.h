#pragma once

#include "model/Crew.h"
#include "model/Record.h"

namespace model {

/// The crew of one role.
class CrewCategory : public Record {
    Q_OBJECT
    ZELVO_RECORD(CrewCategory)
    ZELVO_FIELD(QString, crew_category_id, "")
    ZELVO_FIELD(QString, category_name, "")
    ZELVO_LIST(Crew, crewList, "crew_list", FromSourceOnly)
};

} // namespace model
