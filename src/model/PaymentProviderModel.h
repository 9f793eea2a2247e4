#pragma once

#include "model/Record.h"

namespace model {

/// A payment provider: where plan payments and single-video purchases are posted, and the input form that both
/// use (`post_field`, read by `PaymentFieldsModel::fromPostField`).
class PaymentProviderModel : public Record {
    Q_OBJECT
    ZELVO_RECORD(PaymentProviderModel)
    ZELVO_FIELD(QString, payment_id, "")
    ZELVO_FIELD(QString, payment_name, "")
    ZELVO_FIELD(QString, payment_code, "")
    ZELVO_FIELD(QString, payment_provider, "")
    ZELVO_FIELD(QString, post_url, "")
    ZELVO_FIELD(QString, post_field, "")
    ZELVO_FIELD(QString, post_url_unsubscribe, "")
    ZELVO_FIELD(QString, post_option, "")
    ZELVO_FIELD(QString, post_field_unsubscribe, "")
    ZELVO_FIELD(QString, post_purchase_url, "")
    ZELVO_FIELD(QString, post_purchase_field, "")
};

} // namespace model
