#pragma once

#include "broadcast/media/BroadcastEvents.h"
#include "broadcast/media/ServerLink.h"
#include "platform/base/Property.h"
#include "platform/base/Timer.h"
#include "platform/capture/Publisher.h"

#include <QPointer>

namespace broadcast {

/// The publisher of the camera view: one connection to a media server application and one stream on it that
/// carries the camera and the microphone live, for a broadcast or the outgoing side of a call.
class BroadcastCore : public QObject {
    Q_OBJECT
    /// Observers hear changes made through the property; the handlers change them silently.
    ZELVO_PROPERTY(bool, sendVideo, true)
    ZELVO_PROPERTY(bool, sendAudio, true)
public:
    static constexpr base::Milliseconds StatusInterval = 1s;
    static constexpr int StatusTicks = 500;

    explicit BroadcastCore(QObject* parent = nullptr);

    QString connectionUrl;
    QString streamName;
    QPointer<capture::Camera> camera;
    QPointer<capture::Microphone> mic;

    void startBroadcast(const QString& title, const QString& contentCategoryId);
    /// A new connection; the one it replaces is closed, so no stream runs on unseen.
    void connect();
    void publish();
    void stopBroadcast();
    void attachCamera(capture::Camera* camera);
    void sendVideoHandler(bool on);
    void sendAudioHandler(bool on);

    /// Called by the server.
    void setContentId(const QString& id);

    const QString& title() const { return title_; }
    const QString& contentCategoryId() const { return contentCategoryId_; }
    rtmp::Connection* connection() const { return link_.connection(); }
    rtmp::Stream* stream() const { return link_.stream(); }
    capture::Publisher* publisher() const { return publisher_; }
    const base::Timer& statusTimer() const { return statusTimer_; }

signals:
    void broadcastEvent(const broadcast::BroadcastEvents& event);

private:
    void connectionStatus(const rtmp::amf::Value& info);
    void streamStatus(const rtmp::amf::Value& info);
    void statusTick();
    void report(const char* type, const QString& message) { emit broadcastEvent({type, message}); }

    QString title_;
    QString contentCategoryId_;
    ServerLink link_{*this};
    QPointer<capture::Publisher> publisher_;
    base::Timer statusTimer_{StatusInterval, StatusTicks};
};

} // namespace broadcast
