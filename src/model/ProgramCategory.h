#pragma once

#include "model/Program.h"
#include "model/Record.h"

namespace model {

/// A programme category of a VOD channel or of the partner video list.
class ProgramCategory : public Record {
    Q_OBJECT
    ZELVO_RECORD(ProgramCategory)
    ZELVO_FIELD(QString, program_category_id, "")
    ZELVO_FIELD(QString, category_name, "")
    ZELVO_LIST(Program, vodList, "vod_list", CreatedEmpty)
};

} // namespace model
