/*
 * Translates between RTMP messages and the values inside them: AMF0 commands, AMF0 data, user
 * control events and single 32-bit numbers. The parsers give nothing when the leading fields are
 * missing or of the wrong type, and pass over trouble further on. What is built is AMF0 alone,
 * also toward a peer that sends the AMF3 kinds. The functions keep no state between calls.
 */
#include "platform/rtmp/Commands.h"

#include <QtEndian>

namespace rtmp {

namespace {

// Appends the number with its high byte first, whatever the order of the host: 4096 becomes the
// bytes 00 00 10 00.
void put32(QByteArray& out, quint32 value)
{
    const auto big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

/// The AMF0 body of a command or data message. In their AMF3 kinds the body starts with one format byte and
/// goes on in AMF0: Flash Player sends them so once it has agreed on AMF3.
QByteArrayView amf0Body(const Message& message, MessageType amf0, MessageType amf3)
{
    if (message.kind() == amf0)
        return message.payload;
    if (message.kind() == amf3 && !message.payload.isEmpty())
        return QByteArrayView(message.payload).sliced(1);
    // Another kind, or an AMF3 kind without its format byte, yields no bytes, so the parsers need
    // no check of the kind themselves.
    return {};
}

/// The values up to the first that cannot be read. A peer may send what this side cannot read, in places it does
/// not look at: that is no reason to refuse the rest.
std::vector<amf::Value> readable(amf::Decoder& decoder)
{
    std::vector<amf::Value> values;
    while (!decoder.atEnd())
        if (auto value = decoder.next())
            values.push_back(std::move(*value));
        else
            break;
    return values;
}

} // namespace

std::optional<Command> parseCommand(const Message& message)
{
    amf::Decoder decoder(amf0Body(message, MessageType::Command, MessageType::Amf3Command));
    const auto name = decoder.next();
    const auto transaction = decoder.next();
    if (!name || !name->isString() || !transaction || !transaction->isNumber())
        return std::nullopt;
    Command command{name->toString(), transaction->toNumber()};
    // A body that ends after the transaction id leaves the object null and the arguments empty.
    if (!decoder.atEnd())
        if (auto object = decoder.next())
            command.object = std::move(*object);
    command.arguments = readable(decoder);
    return command;
}

Message commandMessage(const Command& command, quint32 streamId)
{
    QByteArray payload;
    amf::encode(payload, command.name);
    amf::encode(payload, command.transactionId);
    amf::encode(payload, command.object);
    for (const auto& argument : command.arguments)
        amf::encode(payload, argument);
    return makeMessage(MessageType::Command, streamId, 0, payload);
}

std::optional<DataMessage> parseData(const Message& message)
{
    amf::Decoder decoder(amf0Body(message, MessageType::Data, MessageType::Amf3Data));
    const auto name = decoder.next();
    if (!name || !name->isString())
        return std::nullopt;
    return DataMessage{name->toString(), readable(decoder)};
}

Message dataMessage(const DataMessage& data, quint32 streamId, quint32 timestamp)
{
    QByteArray payload;
    amf::encode(payload, data.name);
    for (const auto& argument : data.arguments)
        amf::encode(payload, argument);
    return makeMessage(MessageType::Data, streamId, timestamp, payload);
}

amf::Value statusInfo(const QString& level, const QString& code, const QString& description)
{
    return amf::Value::object({{"level", level}, {"code", code}, {"description", description}});
}

std::optional<UserControlEvent> parseUserControl(const Message& message)
{
    const auto& payload = message.payload;
    if (message.kind() != MessageType::UserControl || payload.size() < 2)
        return std::nullopt;
    UserControlEvent event{UserControl(qFromBigEndian<quint16>(payload.constData()))};
    // Bytes 0 and 1 hold the type, 2 to 5 the value, 6 to 9 the extra number. A shorter body is
    // still taken: with 6 bytes the extra number stays 0, with 2 to 5 both do.
    if (payload.size() >= 6)
        event.value = qFromBigEndian<quint32>(payload.constData() + 2);
    if (payload.size() >= 10)
        event.extra = qFromBigEndian<quint32>(payload.constData() + 6);
    return event;
}

Message userControlMessage(UserControl event, quint32 value, std::optional<quint32> extra)
{
    QByteArray payload;
    const auto type = qToBigEndian(quint16(event));
    payload.append(reinterpret_cast<const char*>(&type), 2);
    put32(payload, value);
    // The length tells the reader whether the extra number is there: 6 bytes without it, 10 with
    // it, even when it is 0.
    if (extra)
        put32(payload, *extra);
    return makeMessage(MessageType::UserControl, 0, 0, payload);
}

Message controlMessage(MessageType type, quint32 value)
{
    QByteArray payload;
    put32(payload, value);
    return makeMessage(type, 0, 0, payload);
}

std::optional<quint32> controlValue(const Message& message)
{
    // Only the length is checked, not the kind, so the caller has to know that the message carries
    // a number; bytes past the fourth are ignored.
    if (message.payload.size() < 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(message.payload.constData());
}

} // namespace rtmp
