#pragma once

#include <QObject>
#include <QVariantMap>

namespace core {

/// What the main controller needs of the local-network remote control: joining the group named after the
/// application record's mobile id, telling neighbours who this client is, and the play commands they post.
class RemoteControl : public QObject {
    Q_OBJECT
public:
    /// The remote control the controller wires from now on; null when none is bound, and then nothing is joined.
    static void bind(RemoteControl* remote);
    static RemoteControl* instance();

    virtual void connect() = 0;
    virtual void setupRemote(const QString& mobileId) = 0;
    virtual void sendAppsProfile(const QString& mobileId, const QString& appsId, const QString& version,
                                 const QString& apiAddress) = 0;

signals:
    void connected();
    void remote_connected();
    /// A posted play command: `channel`, `program`, `playListIdx` and `seekTime`.
    void receivePlay(const QVariantMap& message);
    void receivePlayPip(const QVariantMap& message);
};

} // namespace core
