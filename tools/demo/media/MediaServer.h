#pragma once

#include "demo/media/FlvFile.h"
#include "platform/base/Clock.h"
#include "platform/rtmp/Client.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <memory>

namespace demo {

class MediaPeer;

/// A stand-in media server on loopback: applications by name, each with live channels and recordings from FLV
/// files, streams published by clients and relayed to their players, calls both ways, and a throttle that makes
/// the line slow. It stops with its owner.
class MediaServer : public QObject {
    Q_OBJECT
public:
    struct Application {
        /// Played as live channels: looped without end, paced by the wall clock.
        QHash<QString, QString> live;
        /// Played as recordings: paused, sought to the nearest key frame, ended with a stop.
        QHash<QString, QString> recordings;
        /// Methods that clients may call, answered with what they return.
        rtmp::Client methods;
        /// After connecting, the server calls the client's "onBWDone", "getMobileId" and "getPlayingInfo".
        bool callsClient = false;
        /// Asked about a name that is in neither list, before it counts as not found; it may add the name to one.
        std::function<void(const QString& name, Application& application)> findStream;

        /// A player of a name that nobody publishes yet waits for its publisher, as live servers do.
        bool playersWait = false;
        /// Decides on a connection by its arguments after the command object; false rejects it. Unset accepts all.
        std::function<bool(MediaPeer& client, const rtmp::Arguments& arguments)> accepts;
        /// Methods that need to know which client calls them; they win over `methods`.
        QHash<QString, std::function<rtmp::amf::Value(MediaPeer& client, const rtmp::Arguments& arguments)>>
            clientMethods;
        /// A client of the application began publishing a stream.
        std::function<void(MediaPeer& client, const QString& name)> publishing;
        /// A client of the application went away.
        std::function<void(MediaPeer& client)> leaving;
    };

    explicit MediaServer(QObject* parent = nullptr);
    ~MediaServer() override;

    /// Listens on 127.0.0.1 at the port given, or at a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return server_.serverPort(); }
    /// "rtmp://127.0.0.1:PORT/app"
    QString url(const QString& application) const;

    Application& application(const QString& name) { return applications_[name]; }
    const Application* findApplication(const QString& name) const;
    /// Whether the application plays a channel or recording of that name, asking its `findStream` once.
    bool knows(const QString& application, const QString& name);

    /// Bytes per second that each connection may send; 0 for no limit.
    void setThrottle(qint64 bytesPerSecond) { throttle_ = bytesPerSecond; }
    qint64 throttle() const { return throttle_; }
    /// Bytes per second that the server takes from each connection; 0 for no limit. What it leaves waits in the
    /// line, so a publisher on it sees a slow link.
    void setReadThrottle(qint64 bytesPerSecond) { readThrottle_ = bytesPerSecond; }
    qint64 readThrottle() const { return readThrottle_; }

    /// The file of a channel or recording, read once.
    const FlvFile* file(const QString& path);

    // For the peers.
    /// When live channels began: they all keep this one timeline.
    base::Milliseconds started() const { return started_; }
    std::vector<MediaPeer*> peers() const;
    MediaPeer* publisher(const QString& application, const QString& name) const;

signals:
    void clientConnected(const QString& application, const rtmp::Arguments& arguments);
    /// A client's answer to one of the server's calls.
    void clientAnswered(const QString& method, const rtmp::amf::Value& answer);
    void published(const QString& application, const QString& name);

private:
    QTcpServer server_;
    QHash<QString, Application> applications_;
    std::map<QString, std::unique_ptr<FlvFile>> files_;
    qint64 throttle_ = 0;
    qint64 readThrottle_ = 0;
    base::Milliseconds started_;
};

} // namespace demo
