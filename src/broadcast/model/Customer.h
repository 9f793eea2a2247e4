#pragma once

#include "model/Record.h"

namespace broadcast {

/// The camera module's account record: the stored customer, a call partner and each friend-list entry.
class Customer : public model::Record {
    Q_OBJECT
    ZELVO_RECORD(Customer)
    ZELVO_FIELD(QString, customer_id, "")
    ZELVO_FIELD(QString, mobile_id, "")
    ZELVO_FIELD(QString, email, "")
    ZELVO_FIELD(QString, user_id, "")
    ZELVO_FIELD(QString, password, "")
    ZELVO_FIELD(QString, first_name, "")
    ZELVO_FIELD(QString, last_name, "")
    ZELVO_FIELD(QString, display_name, "")
    ZELVO_FIELD(int, status, 0)
    ZELVO_FIELD(int, allow_survey, 0)
};

} // namespace broadcast
