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
    };

    explicit MediaServer(QObject* parent = nullptr);
    ~MediaServer() override;

    /// Listens on 127.0.0.1 at a free port.
    bool listen();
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
    base::Milliseconds started_;
};

} // namespace demo
