#pragma once

#include "model/Record.h"

namespace broadcast {

/// One stream resolution of a broadcast content.
class Res : public model::Record {
    Q_OBJECT
    ZELVO_RECORD(Res)
    ZELVO_FIELD(QString, res_id, "")
    ZELVO_FIELD(QString, res_name, "")
    ZELVO_FIELD_INITIAL(double, bw_min, "bw_min", 100, 0)
    ZELVO_FIELD(int, available, 0)
    ZELVO_FIELD(QString, connection_url, "")
    ZELVO_FIELD(QString, stream_name, "")
};

} // namespace broadcast
