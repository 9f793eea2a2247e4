#pragma once

#include "platform/rtmp/Amf.h"
#include "platform/rtmp/Message.h"

#include <optional>

namespace rtmp {

/// A remote call or its answer: a name, a transaction id, a command object and arguments.
struct Command {
    QString name;
    double transactionId = 0;
    amf::Value object = amf::Value::null();
    std::vector<amf::Value> arguments;
};

/// A data message: a handler name and its values (onMetaData, onCuePoint, @setDataFrame...).
struct DataMessage {
    QString name;
    std::vector<amf::Value> arguments;
};

std::optional<Command> parseCommand(const Message& message);
Message commandMessage(const Command& command, quint32 streamId = 0);

std::optional<DataMessage> parseData(const Message& message);
Message dataMessage(const DataMessage& data, quint32 streamId, quint32 timestamp = 0);

/// A status info object: level, code and description, as onStatus and _error carry them.
amf::Value statusInfo(const QString& level, const QString& code, const QString& description = {});

struct UserControlEvent {
    UserControl event;
    quint32 value = 0;
    /// Only SetBufferLength has it: the buffer in milliseconds.
    quint32 extra = 0;
};

std::optional<UserControlEvent> parseUserControl(const Message& message);
Message userControlMessage(UserControl event, quint32 value, std::optional<quint32> extra = {});

/// A control message that carries one 32-bit number (Set Chunk Size, Acknowledgement, Window Ack Size).
Message controlMessage(MessageType type, quint32 value);
std::optional<quint32> controlValue(const Message& message);

} // namespace rtmp
