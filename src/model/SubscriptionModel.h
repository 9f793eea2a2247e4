#pragma once

#include "model/Record.h"

namespace model {

/// A subscription plan. Announces nothing: no view follows a plan's fields.
class SubscriptionModel : public Record {
    Q_OBJECT
    ZELVO_RECORD(SubscriptionModel)
    ZELVO_FIELD(QString, product_id, "")
    ZELVO_FIELD(QString, service_id, "")
    ZELVO_FIELD(QString, product_name, "")
    ZELVO_FIELD(QString, active_days, "")
    ZELVO_FIELD(QString, product_price, "")
};

} // namespace model
