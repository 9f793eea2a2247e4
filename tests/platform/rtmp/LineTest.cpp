#include "Listening.h"
#include "support/Testing.h"

#include <QTcpServer>

using rtmp::amf::Value;

namespace {

/// A server that accepts the connect command and then, once told to, hears and says nothing more, or says
/// what the test gives it.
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
    bool answering = true;

private:
    void readable()
    {
        if (!answering)
            return;
        session_.receive(peer_->readAll());
        while (auto message = session_.next()) {
            const auto command = rtmp::parseCommand(*message);
            if (command && command->name == "connect")
                session_.send(rtmp::commandMessage({"_result",
                                                    command->transactionId,
                                                    Value::null(),
                                                    {rtmp::statusInfo("status", "NetConnection.Connect.Success")}}));
        }
        peer_->write(session_.takeOutgoing());
    }

    QTcpServer listener_;
    QTcpSocket* peer_ = nullptr;
    rtmp::Session session_{rtmp::Session::Role::Server};
};

} // namespace

TEST(Line, APingKeepsAQuietLineOpenAndASilentLineCountsAsClosed)
{
    support::ManualClock clock;
    ScriptedServer server;
    rtmp::Connection connection;
    connection.setSilenceLimit(10s);
    testing_media::Notices notices(&connection);
    connection.connect(server.url());
    ASSERT_EVENTUALLY(connection.isConnected());

    // Half-way through the limit the client pings, and the answer counts as hearing from the server.
    for (int ping = 0; ping < 2; ++ping) {
        const auto heard = connection.bytesReceived();
        clock.advance(6s);
        ASSERT_EVENTUALLY(connection.bytesReceived() > heard);
    }
    EXPECT_TRUE(connection.isConnected());

    server.answering = false;
    clock.advance(9s);
    EXPECT_TRUE(connection.isConnected());
    clock.advance(1s);
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(notices.codes, QStringList({"NetConnection.Connect.Success", "NetConnection.Connect.Closed"}));
    EXPECT_EQ(notices.infos.back()["description"].toString(), "the line went silent");
}

TEST(Line, ABrokenChunkStreamEndsTheConnection)
{
    ScriptedServer server;
    rtmp::Connection connection;
    testing_media::Notices notices(&connection);
    connection.connect(server.url());
    ASSERT_EVENTUALLY(connection.isConnected());

    // A header that continues a chunk stream which never began.
    server.sendRaw(QByteArray::fromHex("49 000000 000010 14 ffff"));
    ASSERT_EVENTUALLY(!connection.isConnected());
    EXPECT_EQ(notices.codes, QStringList({"NetConnection.Connect.Success", "NetConnection.Connect.Closed"}));
}
