#pragma once

#include "platform/rtmp/Commands.h"
#include "platform/rtmp/Session.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace testing_media {

/// A server that the test speaks for: it accepts the connect command, gives each createStream the next id, keeps
/// every other command it hears, and sends what the test gives it. Once told to, it hears and says nothing more.
class ScriptedServer {
public:
    ScriptedServer()
    {
        listener_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
            peer_ = listener_.nextPendingConnection();
            QObject::connect(peer_, &QTcpSocket::readyRead, [this] { readable(); });
        });
    }

    QString url() const { return QString("rtmp://127.0.0.1:%1/app").arg(listener_.serverPort()); }
    void sendRaw(const QByteArray& bytes) { peer_->write(bytes); }
    void send(const rtmp::Message& message)
    {
        session_.send(message);
        peer_->write(session_.takeOutgoing());
    }
    void status(quint32 streamId, const QString& code)
    {
        send(rtmp::commandMessage({"onStatus", 0, rtmp::amf::Value::null(), {rtmp::statusInfo("status", code)}},
                                  streamId));
    }
    /// A video message of `streamId` whose body says its time.
    void video(quint32 streamId, quint32 timestamp)
    {
        send(rtmp::makeMessage(rtmp::MessageType::Video, streamId, timestamp, QByteArray::number(timestamp)));
    }

    /// The commands heard after the connect, with the streams they came on.
    std::vector<std::pair<rtmp::Command, quint32>> heard;
    bool answering = true;

private:
    void readable()
    {
        if (!answering)
            return;
        session_.receive(peer_->readAll());
        while (auto message = session_.next()) {
            const auto command = rtmp::parseCommand(*message);
            if (!command)
                continue;
            if (command->name == "connect")
                session_.send(rtmp::commandMessage({"_result",
                                                    command->transactionId,
                                                    rtmp::amf::Value::null(),
                                                    {rtmp::statusInfo("status", "NetConnection.Connect.Success")}}));
            else if (command->name == "createStream")
                session_.send(rtmp::commandMessage(
                    {"_result", command->transactionId, rtmp::amf::Value::null(), {double(nextStream_++)}}));
            else
                heard.emplace_back(*command, message->streamId);
        }
        peer_->write(session_.takeOutgoing());
    }

    QTcpServer listener_;
    QTcpSocket* peer_ = nullptr;
    rtmp::Session session_{rtmp::Session::Role::Server};
    quint32 nextStream_ = 1;
};

} // namespace testing_media
