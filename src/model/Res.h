#pragma once

#include "model/Record.h"

namespace model {

/// One stream resolution of an item. A list of them runs from the lowest bit rate to the highest.
class Res : public Record {
    Q_OBJECT
    ZELVO_RECORD(Res)
    ZELVO_FIELD(QString, res_id, "")
    ZELVO_FIELD(QString, res_name, "")
    ZELVO_FIELD_INITIAL(double, bw_min, "bw_min", 100, 0)
    ZELVO_FIELD(int, available, 0)
    ZELVO_FIELD(QString, connection_url, "")
    ZELVO_FIELD(QString, stream_name, "")
};

} // namespace model
