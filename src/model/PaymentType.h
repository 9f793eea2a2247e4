#pragma once

#include "model/Record.h"

namespace model {

/// A payment method type; `type_id` names the form it needs: 1 credit-card details, 2 voucher details.
class PaymentType : public Record {
    Q_OBJECT
    ZELVO_RECORD(PaymentType)
    ZELVO_FIELD(int, payment_type_id, 0)
    ZELVO_FIELD(QString, payment_name, "")
    ZELVO_FIELD(int, type_id, 1)
};

} // namespace model
