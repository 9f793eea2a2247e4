#pragma once

#include "model/Record.h"

namespace model {

/// The customer's account, as the login, profile and sign-up answers give it. The stored customer also carries
/// the password typed at login, which the messenger and the video calls log in with.
class Customer : public Record {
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
    ZELVO_FIELD(QString, mobile_no, "")
    ZELVO_FIELD(QString, bod, "")
    ZELVO_FIELD(QString, gender, "")
};

} // namespace model
