#pragma once

#include "messenger/proxy/local/Records.h"

namespace messenger {

/// A group the user belongs to, in "Groups"; its chat address is also its conversation's room id.
class GroupProxy : public AbstractProxy {
public:
    static constexpr auto TABLE = "Groups";
    static const SqlTableScheme& table();
    static inline const Order ORDER = {"count_unread DESC", "group_title COLLATE NOCASE ASC"};

    explicit GroupProxy(const QString& groupId = {});

    bool selectByGroupID(const QString& groupId);
    bool save() override;

    MESSENGER_TEXT_COLUMN(account_service_name)
    MESSENGER_TEXT_COLUMN(group_id)
    MESSENGER_TEXT_COLUMN(group_title)
    MESSENGER_TEXT_COLUMN(group_desc)
    MESSENGER_TEXT_COLUMN(last_chat_time)
    MESSENGER_INT_COLUMN(members_count)
    MESSENGER_INT_COLUMN(count_unread)
};

} // namespace messenger
