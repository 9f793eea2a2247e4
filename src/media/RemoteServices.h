#pragma once

#include "media/RemoteEvent.h"
#include "model/Channel.h"
#include "model/Program.h"
#include "platform/base/Instance.h"
#include "platform/peer/Group.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

namespace media {

/// The device's place in a serverless group on the local network, named after its mobile id: other members may
/// tell it to play, and each member that joins hears its application profile.
class RemoteServices : public QObject {
    Q_OBJECT
public:
    // The kinds of posting.
    static constexpr auto APPS_PROFILE = "remote.apps_profile";
    static constexpr auto SEND_COMMAND_PLAY = "remote.send.play";
    static constexpr auto SEND_COMMAND_PLAY_PIP = "remote.send.play.pip";

    static RemoteServices& getInstance();
    ~RemoteServices() override;

    /// Opens the connection, without a server; "connected" follows.
    void connect();
    /// Joins the group "remote/" + `id`.
    void setupRemote(const QString& id);
    /// Posts `message` to the group, stamped with the time.
    void sendMessage(QJsonObject message);
    void sendAppsProfile(const QString& mobileId, const QString& appsId, const QString& version,
                         const QString& apiAddress);
    void sendPlayCommand(const model::Channel* channel, const model::Program* program, int playListIdx,
                         double seekTime);
    void sendPlayPipCommand(const model::Channel* channel, const model::Program* program, int playListIdx,
                            double seekTime);
    /// Turns a received posting into its event; postings of other kinds are dropped.
    void receiveMessage(const QJsonObject& posting);

    peer::Group& group() { return group_; }

signals:
    void remoteEvent(const media::RemoteEvent& event);

private:
    friend RemoteServices& base::instance<RemoteServices>();
    RemoteServices();

    void sendCommand(const char* code, const model::Channel* channel, const model::Program* program, int playListIdx,
                     double seekTime);
    void emitEvent(const char* type, QVariantMap message);

    peer::Group group_;
};

} // namespace media
