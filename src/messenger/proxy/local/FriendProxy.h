#pragma once

#include "messenger/proxy/local/Records.h"

namespace messenger {

/// A friend of the user, in "Friends", one row per account.
class FriendProxy : public AbstractProxy {
public:
    static constexpr auto TABLE = "Friends";
    static const SqlTableScheme& table();
    /// The list order: unread first, then by name.
    static inline const Order ORDER = {"count_unread DESC", "full_name COLLATE NOCASE ASC"};

    /// Loads the friend of `accountId` when one is given.
    explicit FriendProxy(const QString& accountId = {});

    bool selectFriendFromAccountID(const QString& accountId);
    bool save() override;
    bool deleteRow();

    MESSENGER_TEXT_COLUMN(account_service_name)
    MESSENGER_TEXT_COLUMN(account_id)
    MESSENGER_TEXT_COLUMN(full_name)
    MESSENGER_TEXT_COLUMN(last_chat_time)
    MESSENGER_TEXT_COLUMN(last_chat_message)
    MESSENGER_TEXT_COLUMN(already_friend)
    MESSENGER_INT_COLUMN(count_unread)
};

} // namespace messenger
