#pragma once

#include "model/Record.h"

namespace model {

/// One input of a payment provider's form.
///
/// A provider describes its form in `post_field`: a text holding a JSON array with one object per input, in the
/// order shown, with the keys of the fields below. The text of an input is posted under its `field_name`.
class PaymentFieldsModel : public Record {
    Q_OBJECT
    ZELVO_RECORD(PaymentFieldsModel)
    ZELVO_FIELD(QString, field_name, "")
    ZELVO_FIELD(QString, label, "")
    ZELVO_FIELD(QString, type, "")
    ZELVO_FIELD(QString, required, "0")
    ZELVO_FIELD(int, maxlength, 50)

public:
    /// The inputs of a `post_field` text. Null, empty, malformed or anything but an array gives none: the payment
    /// is then posted without form fields.
    static QList<std::shared_ptr<PaymentFieldsModel>> fromPostField(const QString& postField);

    /// "1" makes the input mandatory.
    bool mandatory() const { return required() == "1"; }
    /// "number" takes the digits 0 to 9 only.
    bool digitsOnly() const { return type() == "number"; }
    /// An input named "email", in any letter case, is not shown: it carries the logged-in customer's address.
    bool carriesCustomerEmail() const { return field_name().compare("email", Qt::CaseInsensitive) == 0; }
};

} // namespace model
