#pragma once

#include "model/Record.h"

namespace model {

/// The messenger account of the customer, as the messenger server knows it and the preferences keep it.
/// Every field is a text; a field that its source lacks is null.
class FriendModel : public Record {
    Q_OBJECT
    ZELVO_RECORD(FriendModel)
    ZELVO_FIELD(QString, account_service_name, QString())
    ZELVO_FIELD(QString, account_id, QString())
    ZELVO_FIELD(QString, account_status, QString())
    ZELVO_FIELD(QString, account_name, QString())
    ZELVO_FIELD(QString, email, QString())
    ZELVO_FIELD(QString, full_name, QString())
    ZELVO_FIELD(QString, birth_year, QString())
    ZELVO_FIELD(QString, gender, QString())
    ZELVO_FIELD(QString, birthdate, QString())
    ZELVO_FIELD(QString, phone, QString())
    ZELVO_FIELD(QString, about_me, QString())
    ZELVO_FIELD(QString, last_change_pwd, QString())
    ZELVO_FIELD(QString, registration_date, QString())
    ZELVO_FIELD(QString, address, QString())
    ZELVO_FIELD(QString, count_friends, QString())
    ZELVO_FIELD(QString, count_viewed, QString())
    ZELVO_FIELD(QString, count_liked, QString())
    ZELVO_FIELD(QString, count_commented, QString())
    ZELVO_FIELD(QString, count_following, QString())
    ZELVO_FIELD(QString, count_follower, QString())
    /// The picture object in its JSON form, until the messenger gives it a record of its own.
    ZELVO_FIELD(QString, profile_picture, QString())
    ZELVO_FIELD(QString, device_id, QString())
    ZELVO_FIELD(QString, password, QString())

public:
    /// Sets every field from the same-named key of `source`; a key that it lacks makes the field null.
    void setViewValuesFromObject(const json::Value& source)
    {
        fill(source.is_object() ? source : json::Value::object());
    }
};

} // namespace model
