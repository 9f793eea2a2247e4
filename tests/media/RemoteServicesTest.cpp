/*
 * Puts two members of one peer group into the test process, the RemoteServices singleton and a
 * plain peer::Group, and checks what each hears of the other. The fixture's two signal connections
 * append to events and received, and the test polls those vectors until the expected entry turns
 * up. The order of the steps counts: connect, wait for CONNECTED, set up the remote, then join the
 * second member under the same device id.
 */
#include "media/RemoteServices.h"
#include "support/Testing.h"

#include <QJsonDocument>

using media::RemoteEvent;
using media::RemoteServices;

namespace {

/// The device's remote control and a second member of its group, both on loopback.
class RemoteControl : public testing::Test {
protected:
    RemoteControl()
    {
        // The members are already constructed when this body runs, so the variable is in place for
        // the joins made by the test, not for the constructors.
        qputenv("ZELVO_PEER_INTERFACE", "lo");
        QObject::connect(&remote, &RemoteServices::remoteEvent,
                         [this](const RemoteEvent& event) { events.push_back(event); });
        QObject::connect(&other, &peer::Group::postingReceived,
                         [this](const QJsonObject& posting) { received.push_back(posting); });
    }
    // remote refers to a singleton that outlives the fixture, so its membership has to be given up
    // here by hand.
    ~RemoteControl() override { remote.group().leave(); }

    bool heard(const QString& type) const
    {
        return std::any_of(events.begin(), events.end(), [&](const RemoteEvent& event) { return event.type == type; });
    }
    const RemoteEvent* last(const QString& type) const
    {
        // Searches from the newest event back, so a type heard twice gives its latest message. The
        // pointer leads into the vector and is good only until the next event is appended.
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->type == type)
                return &*event;
        return nullptr;
    }

    RemoteServices& remote = RemoteServices::getInstance();
    peer::Group other;
    std::vector<RemoteEvent> events;
    std::vector<QJsonObject> received;
};

} // namespace

TEST_F(RemoteControl, JoinsTheGroupOfItsIdPostsItsProfileAndObeysPlayCommands)
{
    remote.connect();
    ASSERT_EVENTUALLY(heard(RemoteEvent::CONNECTED));
    remote.setupRemote("device-7");
    ASSERT_TRUE(remote.group().joined());
    ASSERT_TRUE(other.join({"remote/device-7"}));

    ASSERT_EVENTUALLY(heard(RemoteEvent::REMOTE_CONNECTED));
    EXPECT_EQ(last(RemoteEvent::REMOTE_CONNECTED)->message.value("code").toInt(), 2);
    remote.sendAppsProfile("device-7", "com.example.app", "1.4", "http://127.0.0.1/api/");
    ASSERT_EVENTUALLY(!received.empty());
    const QJsonObject profile = received.back();
    // QJsonObject::keys() is sorted, so the expected names are in alphabetical order, and a
    // missing or extra field fails the check.
    EXPECT_EQ(profile.keys(),
              (QStringList{"api_address", "apps_id", "code", "mobile_id", "sender", "timestamp", "version"}));
    EXPECT_EQ(profile.value("code").toString(), "remote.apps_profile");
    EXPECT_EQ(profile.value("mobile_id").toString(), "device-7");
    EXPECT_EQ(profile.value("sender").toString(), remote.group().address());
    EXPECT_GT(profile.value("timestamp").toString().toLongLong(), 0);

    // The other member sends a play command, a picture-in-picture one and one of no known kind.
    other.post({{"code", "remote.send.play"},
                {"sender", other.address()},
                {"channel", QJsonObject{{"channel_id", "12"}, {"channel_type_id", 3}}},
                {"program", QJsonObject{{"program_id", "9"}}},
                {"playListIdx", 2},
                {"seekTime", 95.5},
                {"timestamp", "1"}});
    other.post({{"code", "remote.send.play.pip"}, {"channel", QJsonObject{{"channel_id", "4"}}}});
    other.post({{"code", "remote.send.shutdown"}});
    // The picture-in-picture command was posted after the play command, so once it is heard the
    // play event is expected too; the next line dereferences last() on that ground.
    ASSERT_EVENTUALLY(heard(RemoteEvent::REC_COMMAND_PLAY_PIP));
    const QVariantMap play = last(RemoteEvent::REC_COMMAND_PLAY)->message;
    EXPECT_EQ(play.value("playListIdx").toInt(), 2);
    EXPECT_DOUBLE_EQ(play.value("seekTime").toDouble(), 95.5);
    EXPECT_EQ(play.value("channel").toMap().value("channel_id").toString(), "12");
    (void)support::eventually([] { return false; }, 200ms);
    // Three postings went out, and the 200 ms wait gave the last one time to arrive, so a count of
    // 2 leaves no event for the shutdown one.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const RemoteEvent& event) { return event.type.startsWith("remote.receive"); }),
              2)
        << "a posting of another kind is dropped";

    // The sending side of the commands, as the other member hears it.
    auto channel = model::make<model::Channel>();
    channel->channel_id("12");
    remote.sendPlayCommand(channel.get(), nullptr, 1, 30);
    // The profile posting is already in received, so back() is valid while polling, but it returns
    // that older posting at first; hence the comparison of the code.
    ASSERT_EVENTUALLY(received.back().value("code").toString() == "remote.send.play");
    EXPECT_EQ(received.back().value("channel").toObject().value("channel_id").toString(), "12");
    EXPECT_FALSE(received.back().contains("program"));
}
