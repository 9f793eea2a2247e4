#pragma once

#include "messenger/models/chat/ChatMessageBodyModel.h"

#include <memory>

namespace messenger {

/// A message that has arrived and is stored.
struct ChatMessageEvent {
    Q_GADGET
    Q_PROPERTY(QString accountID MEMBER accountID)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString roomID MEMBER roomID)
    Q_PROPERTY(bool isGroupChat MEMBER isGroupChat)
    Q_PROPERTY(QObject* chatMessageBody READ body)

public:
    static constexpr auto onNewMessage = "onNewMessage";

    /// The sender's account id, or the group's id for a group message.
    QString accountID;
    /// The node of the sender's address; for a group message, the group's.
    QString accountName;
    /// The conversation: the chat_room_id the message is stored under.
    QString roomID;
    bool isGroupChat = false;
    std::shared_ptr<ChatMessageBodyModel> chatMessageBody;

    QObject* body() const { return chatMessageBody.get(); }
};

} // namespace messenger
