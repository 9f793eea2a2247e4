/*
 * Turns the peer's bytes into messages and the owner's messages into bytes. The owner passes input
 * to receive, then drains next and takeOutgoing, since one call may yield several messages as well
 * as replies. Input runs through the handshake first, then the chunk reader, and handle either
 * deals with a message itself or queues it in incoming_. The first failure is final: receive and
 * send then do nothing, though what is already queued can still be taken.
 */
#include "platform/rtmp/Session.h"

#include "platform/rtmp/Aggregate.h"
#include "platform/rtmp/Commands.h"

namespace rtmp {

Session::Session(Role role) : handshake_(role) {}

void Session::start()
{
    outgoing_ += handshake_.start();
}

void Session::receive(QByteArrayView bytes)
{
    if (failed())
        return;
    bytesReceived_ += quint64(bytes.size());
    if (!handshake_.done()) {
        while (!bytes.isEmpty() && !handshake_.done()) {
            // feed returns how many bytes it used, so those that follow the handshake in the same
            // call are left for the chunk reader.
            bytes = bytes.sliced(handshake_.feed(bytes, outgoing_));
            if (handshake_.failed())
                return fail(handshake_.error());
        }
        if (!handshake_.done())
            return;
        // Flushed before the reader runs, so that messages queued early go out ahead of any reply
        // to what came in behind the handshake.
        for (const auto& message : std::exchange(pending_, {}))
            write(message);
    }
    reader_.feed(bytes);
    while (auto message = reader_.next())
        handle(std::move(*message));
    if (reader_.failed())
        fail(reader_.error());

    // Acknowledge the bytes once a window's worth has come since the last acknowledgement.
    if (peerWindow_ > 0 && bytesReceived_ - acknowledged_ >= peerWindow_) {
        // With a window of 1000 and 2500 bytes in one call, a single acknowledgement of 2500 goes
        // out and the next is due at 3500. The count sent is cut to 32 bits and wraps; the
        // comparison uses 64 bits and does not.
        acknowledged_ = bytesReceived_;
        write(controlMessage(MessageType::Acknowledgement, quint32(bytesReceived_)));
    }
}

QByteArray Session::takeOutgoing()
{
    return std::exchange(outgoing_, {});
}

std::optional<Message> Session::next()
{
    if (incoming_.empty())
        return std::nullopt;
    Message message = std::move(incoming_.front());
    incoming_.pop_front();
    return message;
}

void Session::send(const Message& message)
{
    if (failed())
        return;
    if (handshake_.done())
        write(message);
    else
        pending_.push_back(message);
}

void Session::write(const Message& message)
{
    writer_.write(outgoing_, message);
    // The writer switches after the announcement is written, because the peer still reads that
    // message at the old size.
    if (message.kind() == MessageType::SetChunkSize)
        writer_.setChunkSize(*controlValue(message) & MaxChunkSize);
}

void Session::setChunkSize(quint32 size)
{
    send(controlMessage(MessageType::SetChunkSize, std::clamp<quint32>(size, 1, MaxChunkSize)));
}

void Session::setWindowAckSize(quint32 size)
{
    // Remembered so that a peer bandwidth message naming this same size gets no answer.
    windowSent_ = size;
    send(controlMessage(MessageType::WindowAckSize, size));
}

void Session::setPeerBandwidth(quint32 size, quint8 limitType)
{
    Message message = controlMessage(MessageType::SetPeerBandwidth, size);
    message.payload.append(char(limitType));
    send(message);
}

void Session::fail(QString error)
{
    if (error_.isEmpty())
        error_ = std::move(error);
}

void Session::handle(Message message)
{
    switch (message.kind()) {
    case MessageType::SetChunkSize: // the reader has taken it
        return;
    case MessageType::Abort:
        if (const auto chunkStream = controlValue(message))
            reader_.abort(*chunkStream);
        return;
    case MessageType::Acknowledgement:
        return;
    case MessageType::WindowAckSize:
        if (const auto size = controlValue(message))
            peerWindow_ = *size;
        return;
    case MessageType::SetPeerBandwidth:
        // The peer expects to hear our window in return when it differs from the last one we gave.
        if (const auto size = controlValue(message); size && *size != windowSent_) {
            windowSent_ = *size;
            write(controlMessage(MessageType::WindowAckSize, *size));
        }
        return;
    case MessageType::UserControl: {
        const auto event = parseUserControl(message);
        if (event && event->event == UserControl::PingRequest) {
            write(userControlMessage(UserControl::PingResponse, event->value));
            return;
        }
        break;
    }
    case MessageType::Aggregate: {
        auto parts = splitAggregate(message);
        if (!parts)
            return fail(QStringLiteral("the peer sent a malformed aggregate message"));
        // The parts go straight to the owner in their order, without passing through handle again.
        for (auto& part : *parts)
            incoming_.push_back(std::move(part));
        return;
    }
    default:
        break;
    }
    incoming_.push_back(std::move(message));
}

} // namespace rtmp
