#pragma once

#include "messenger/models/chat/ChatMessageBodyModel.h"

#include <memory>

namespace messenger {

/// One entry of a conversation's list: the body and who wrote it.
struct ChatMessageItem {
    Q_GADGET
    Q_PROPERTY(QObject* chatMessageBody READ body CONSTANT)
    Q_PROPERTY(QString loggedin_account_id MEMBER loggedin_account_id)
    Q_PROPERTY(QString account_id MEMBER account_id)
    Q_PROPERTY(QString account_name MEMBER account_name)
    Q_PROPERTY(bool own READ own)

public:
    std::shared_ptr<ChatMessageBodyModel> chatMessageBody;
    QString loggedin_account_id;
    QString account_id;
    QString account_name;

    QObject* body() const { return chatMessageBody.get(); }
    /// One of the user's own messages.
    bool own() const { return account_id == loggedin_account_id; }
};

} // namespace messenger
