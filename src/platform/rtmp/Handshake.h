#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace rtmp {

/// The plain handshake: version byte, then 1536 bytes each way and their echo. The keyed variant of some players
/// is not needed: nginx-rtmp and ffmpeg both accept and give the plain one.
class Handshake {
public:
    enum class Role { Client, Server };
    static constexpr qsizetype PacketSize = 1536;
    static constexpr char Version = 3;

    explicit Handshake(Role role);

    /// Client: C0 and C1, to be sent first. Server: nothing.
    QByteArray start();
    /// Takes the peer's bytes and appends what to answer; returns how many bytes it used, so the rest, which
    /// belongs to the chunk stream, can be passed on.
    qsizetype feed(QByteArrayView bytes, QByteArray& answer);

    bool done() const { return stage_ == Stage::Done; }
    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }

private:
    enum class Stage { Start, AwaitPeerPacket, AwaitEcho, Done };

    QByteArray packet() const;

    Role role_;
    Stage stage_ = Stage::Start;
    QByteArray buffer_;
    QString error_;
};

} // namespace rtmp
