#pragma once

#include "broadcast/media/StreamSession.h"
#include "platform/base/Property.h"
#include "platform/capture/Publisher.h"

#include <QPointer>

namespace broadcast {

/// The publisher of the camera view: one connection to a media server application and one stream on it that
/// carries the camera and the microphone live, for a broadcast or the outgoing side of a call.
class BroadcastCore : public StreamSession {
    Q_OBJECT
    /// Observers hear changes made through the property; the handlers change them silently.
    ZELVO_PROPERTY(bool, sendVideo, true)
    ZELVO_PROPERTY(bool, sendAudio, true)
public:
    explicit BroadcastCore(QObject* parent = nullptr) : StreamSession(parent) {}

    QPointer<capture::Camera> camera;
    QPointer<capture::Microphone> mic;

    void startBroadcast(const QString& title, const QString& contentCategoryId);
    void publish();
    void stopBroadcast();
    void attachCamera(capture::Camera* camera);
    void sendVideoHandler(bool on);
    void sendAudioHandler(bool on);

    /// Called by the server.
    void setContentId(const QString& id);

    const QString& title() const { return title_; }
    const QString& contentCategoryId() const { return contentCategoryId_; }
    capture::Publisher* publisher() const { return publisher_; }

private:
    void prepare(rtmp::Connection& connection) override;
    void connected() override { publish(); }
    void streamStatus(const QString& code) override;
    /// Tells the debug log how late the live picture is.
    void status() override;

    QString title_;
    QString contentCategoryId_;
    QPointer<capture::Publisher> publisher_;
};

} // namespace broadcast
