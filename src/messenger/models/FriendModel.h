#pragma once

#include "messenger/models/ProfilePicture.h"

namespace messenger {

/// A messenger account: the user's own, as the preferences keep it, and the shape in which screens pass a friend
/// around. Every field starts unset.
class FriendModel : public AbstractModel {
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
    /// No answer fills it.
    ZELVO_CHILD(ProfilePicture, profile_picture, nullptr)
    /// The device id sent with the login that made the record.
    ZELVO_FIELD(QString, device_id, QString())
    ZELVO_FIELD(QString, password, QString())

public:
    void saveToSharedObject() {}
};

} // namespace messenger
