#pragma once

#include "demo/media/FlvFile.h"
#include "platform/base/Timer.h"
#include "platform/rtmp/Commands.h"
#include "platform/rtmp/Session.h"

#include <QPointer>
#include <QTcpSocket>

#include <map>

namespace demo {

class MediaServer;

/// One client of the media server.
class MediaPeer : public QObject {
    Q_OBJECT
public:
    MediaPeer(QTcpSocket* socket, MediaServer& server);
    ~MediaPeer() override;

    QString application() const { return application_; }
    /// A publisher's stream name on this connection, for relaying; empty when it publishes nothing.
    bool publishes(const QString& name) const;
    /// Hands a published message to the players of its name on this connection.
    void relay(const QString& name, const rtmp::Message& message);
    /// Tells this connection's players of the name that its publisher came or went.
    void publisherChanged(const QString& name, bool present);
    /// Headers that a new player of a published stream gets first.
    std::vector<rtmp::Message> publishedHeaders(const QString& name) const;

private:
    enum class Source { File, Live, Relay };

    struct Outgoing {
        QString name;
        Source source = Source::File;
        const FlvFile* file = nullptr;
        size_t next = 0;
        /// File time that `startWall` stands for.
        quint32 startTime = 0;
        base::Milliseconds startWall{};
        /// Added to file times: live channels keep counting up across their loops.
        quint32 offset = 0;
        bool paused = false;
        bool ended = false;
        bool waitingForKeyFrame = true;
        quint32 bufferMs = 1000;
    };

    struct Incoming {
        QString name;
        std::vector<rtmp::Message> headers; // metadata and decoder configuration, for late players
    };

    void readable();
    void handle(const rtmp::Message& message);
    void handleCommand(const rtmp::Command& command, quint32 streamId);
    void connectCommand(const rtmp::Command& command);
    void play(quint32 streamId, const QString& name, double start);
    void startFile(quint32 streamId, Outgoing& out, quint32 from);
    void publish(quint32 streamId, const rtmp::Command& command);
    void closeStream(quint32 streamId);
    void published(quint32 streamId, const rtmp::Message& message);
    void tick();
    void pace(quint32 streamId, Outgoing& out);
    void status(quint32 streamId, const QString& level, const QString& code, const QString& description = {});
    void answer(const rtmp::Command& command, const rtmp::amf::Value& value, bool ok = true);
    void callClient(const QString& method);
    void send(const rtmp::Message& message);
    void flush();
    base::Milliseconds now() const;

    MediaServer& server_;
    QPointer<QTcpSocket> socket_;
    rtmp::Session session_{rtmp::Session::Role::Server};
    base::Timer pacer_;
    QString application_;
    bool connected_ = false;
    quint32 nextStreamId_ = 1;
    double nextTransaction_ = 1;
    std::map<double, QString> calls_;
    std::map<quint32, Outgoing> playing_;
    std::map<quint32, Incoming> publishing_;
    QByteArray backlog_; // what the throttle holds back
    base::Milliseconds lastSent_{};
};

} // namespace demo
