#pragma once

#include "messenger/proxy/local/Records.h"

namespace messenger {

/// A pending friend request or group invitation, in "Invitation".
class InvitationProxy : public AbstractProxy {
public:
    static constexpr auto TABLE = "Invitation";
    static constexpr auto FRIEND = "friend";
    static constexpr auto GROUP = "group";
    static const SqlTableScheme& table();

    /// The argument is not used.
    explicit InvitationProxy(int unused = 0);

    /// Loads the invitation whose `invitation_id` is `id`.
    bool selectFriendFromAccountID(const QString& id);
    bool save() override;
    bool deleteRow();

    MESSENGER_TEXT_COLUMN(invitation_id)
    MESSENGER_TEXT_COLUMN(account_service_name)
    MESSENGER_TEXT_COLUMN(account_id)
    MESSENGER_TEXT_COLUMN(account_status)
    MESSENGER_TEXT_COLUMN(account_name)
    MESSENGER_TEXT_COLUMN(invitation_status)
    MESSENGER_TEXT_COLUMN(group_id)
    MESSENGER_TEXT_COLUMN(group_name)
    MESSENGER_TEXT_COLUMN(invitation_type)
};

} // namespace messenger
