#pragma once

#include "model/Record.h"

namespace model {

/// One line of the public channel chat.
class Chat : public Record {
    Q_OBJECT
    ZELVO_RECORD(Chat)
    ZELVO_FIELD(QString, chat_id, "")
    ZELVO_FIELD(QString, session_id, "")
    ZELVO_FIELD(QString, account_id, "")
    ZELVO_FIELD(QString, chat_date, "")
    ZELVO_FIELD(QString, message, "")
    ZELVO_FIELD(QString, status, "")
    ZELVO_FIELD(QString, display_name, "")
    ZELVO_FIELD(QString, channel_name, "")
};

} // namespace model
