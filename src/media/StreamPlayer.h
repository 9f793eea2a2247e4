#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"
#include "platform/av/Playback.h"
#include "platform/playback/PlaybackSink.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "platform/ui/Screen.h"

#include <QPointer>

#include <memory>

namespace media {

/// What the main player and the picture-in-picture window share: the playlist and resolution fields, the
/// connection to the media server with its six connect arguments, the calls that the server makes, and streams
/// whose pictures go to a playback that a video surface shows.
class StreamPlayer : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player is a main player or a picture-in-picture window.")
    /// The playback of the main stream, for the video surface of the layout.
    Q_PROPERTY(av::Playback* mainPlayback READ mainPlayback CONSTANT)
    ZELVO_PROPERTY(int, playListIdx, 0)
    ZELVO_PROPERTY(int, resListIdx, 0)
    /// 1 live, 2 video on demand, 3 social-network video; the channel's type sets it.
    ZELVO_PROPERTY(int, mode, 1)
    /// Seconds: where a video-on-demand item starts, and while it plays, where it is.
    ZELVO_PROPERTY(double, seekTime, 0)
public:
    using Playlist = model::RecordList<model::Content>;
    using ResList = model::RecordList<model::Res>;

    /// The buffer of every stream, in seconds.
    static constexpr double BufferTime = 1;

    explicit StreamPlayer(QQuickItem* parent = nullptr);
    ~StreamPlayer() override;

    const std::shared_ptr<Playlist>& playList() const { return playList_; }
    void playList(std::shared_ptr<Playlist> list) { playList_ = std::move(list); }
    const std::shared_ptr<ResList>& resList() const { return resList_; }
    void resList(std::shared_ptr<ResList> list) { resList_ = std::move(list); }
    const std::shared_ptr<model::Channel>& channel() const { return channel_; }
    /// Also sets `mode` from the channel's type.
    void channel(std::shared_ptr<model::Channel> channel);
    const std::shared_ptr<model::Program>& program() const { return program_; }
    void program(std::shared_ptr<model::Program> program) { program_ = std::move(program); }

    /// The item at `playListIdx`, or null when there is none there.
    std::shared_ptr<model::Content> getContent() const;
    /// The eleven values of what plays, or none without a current item and resolution.
    rtmp::amf::Value getPlayingInfo() const;

    av::Playback* mainPlayback() { return &mainPlayback_; }
    rtmp::Connection* connection() const { return connection_; }
    rtmp::Stream* mainStream() const { return mainStream_; }

protected:
    /// The mode that a channel of this type plays in.
    virtual int modeFor(int channelType) const = 0;

    /// The resolution at `resListIdx`, or null.
    std::shared_ptr<model::Res> currentRes() const;
    bool connected() const { return connection_ && connection_->isConnected(); }

    /// Replaces the connection by a new one to `url` with the six connect arguments; the old one reports nothing
    /// more. The new one's notices go to `connectionStatus`.
    void newConnection(const QString& url);
    /// Closes the connection, which then reports that it closed.
    void closeConnection();
    virtual void connectionStatus(const rtmp::amf::Value& info) = 0;

    /// A stream on the connection whose pictures and sound go to `playback`, with the buffer time.
    rtmp::Stream* newStream(av::Playback& playback, playback::PlaybackSink& sink);
    /// Stops hearing the stream, closes it and lets it go.
    static void drop(QPointer<rtmp::Stream>& stream);
    /// Plays `name` on `stream`; in mode 2 from `seekTime` when that is above 0.
    void playOn(rtmp::Stream& stream, const QString& name) const;

    av::Playback mainPlayback_;
    playback::PlaybackSink mainSink_{mainPlayback_};
    QPointer<rtmp::Connection> connection_;
    QPointer<rtmp::Stream> mainStream_;

private:
    std::shared_ptr<Playlist> playList_;
    std::shared_ptr<ResList> resList_;
    std::shared_ptr<model::Channel> channel_;
    std::shared_ptr<model::Program> program_;
};

/// The stored customer's id, or "guest".
QString customerIdOrGuest();

} // namespace media
