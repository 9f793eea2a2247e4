#pragma once

#include "messenger/models/chat/ChatMessageBodyModel.h"

#include <QVariantMap>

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

    /// The entry of a stored "ChatMessages" row, as a conversation's history shows it to `ownAccountId`.
    static ChatMessageItem fromRow(const QVariantMap& row, const QString& ownAccountId)
    {
        auto body = std::make_shared<ChatMessageBodyModel>();
        body->setBody(row.value("chat_message_body").toString());
        return {body, ownAccountId, row.value("account_id").toString(), row.value("account_name").toString()};
    }
};

} // namespace messenger
