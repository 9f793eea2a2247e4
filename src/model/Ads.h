#pragma once

#include "model/Record.h"

namespace model {

/// An entry of an advert schedule. No answer fills one: the ticker shows the playing content's message.
class Ads : public Record {
    Q_OBJECT
    ZELVO_RECORD(Ads)
    ZELVO_FIELD(QString, ads_schedule_id, "")
    ZELVO_FIELD(QString, apps_id, "")
    ZELVO_FIELD(QString, channel_id, "")
    ZELVO_FIELD(QString, publish_date, "")
    ZELVO_FIELD(int, duration, 0)
    ZELVO_FIELD(QString, server_time, "")
    ZELVO_FIELD(QString, ads_id, "")
    ZELVO_FIELD(QString, ads_title, "")
    ZELVO_FIELD(QString, thumbnail, "")
    ZELVO_FIELD(QString, message, "")
};

} // namespace model
