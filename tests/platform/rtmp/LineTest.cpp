#include "Listening.h"
#include "ScriptedServer.h"
#include "support/Testing.h"

using rtmp::amf::Value;

using testing_media::ScriptedServer;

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

TEST(Line, ACallWhoseArgumentsCannotBeReadIsStillAnswered)
{
    ScriptedServer server;
    rtmp::Connection connection;
    testing_media::Notices notices(&connection);
    std::optional<size_t> arguments;
    connection.client().on("onBWDone", [&](const rtmp::Arguments& given) { arguments = given.size(); });
    connection.connect(server.url());
    ASSERT_EVENTUALLY(connection.isConnected());

    // An AMF3 object that only its class could read, where this side reads nothing anyway.
    QByteArray payload = rtmp::amf::encode({Value("onBWDone"), 0.0, Value::null(), 1.0});
    payload += QByteArray::fromHex("110a0701");
    server.send(rtmp::makeMessage(rtmp::MessageType::Command, 0, 0, payload));
    ASSERT_EVENTUALLY(arguments.has_value());
    EXPECT_EQ(*arguments, 1u) << "what comes before the unreadable value";
    EXPECT_TRUE(connection.isConnected());
    EXPECT_EQ(notices.codes, QStringList{"NetConnection.Connect.Success"});
}
