#include "media/StreamPlayer.h"

#include "core/UserActivity.h"
#include "services/AppsServices.h"
#include "services/GeolocationServices.h"

namespace media {

QString customerIdOrGuest()
{
    const auto customer = core::UserActivity::getInstance().getCustomer();
    return customer ? customer->customer_id() : QStringLiteral("guest");
}

StreamPlayer::StreamPlayer(QQuickItem* parent) : ui::Screen(parent) {}

StreamPlayer::~StreamPlayer()
{
    drop(mainStream_);
    if (connection_) {
        disconnect(connection_, nullptr, this, nullptr);
        delete connection_;
    }
}

void StreamPlayer::channel(std::shared_ptr<model::Channel> channel)
{
    channel_ = std::move(channel);
    mode(modeFor(channel_ ? channel_->channel_type_id() : 0));
}

std::shared_ptr<model::Content> StreamPlayer::getContent() const
{
    // A negative index is no item either.
    if (!playList_ || !playList_->holds(playListIdx()))
        return nullptr;
    return playList_->at(playListIdx());
}

std::shared_ptr<model::Res> StreamPlayer::currentRes() const
{
    return resList_ && resList_->holds(resListIdx()) ? resList_->at(resListIdx()) : nullptr;
}

rtmp::amf::Value StreamPlayer::getPlayingInfo() const
{
    const auto content = getContent();
    const auto res = currentRes();
    if (!content || !res)
        return rtmp::amf::Value::strictArray();
    const auto& geolocation = services::GeolocationServices::getInstance();
    const auto& apps = services::AppsServices::getInstance().apps();
    return rtmp::amf::Value::strictArray({
        core::UserActivity::getInstance().getMobileId(),
        apps ? apps->apps_id() : QString(),
        customerIdOrGuest(),
        channel_ ? channel_->channel_id() : QString(),
        geolocation.latitude(),
        geolocation.longitude(),
        content->content_id(),
        content->title(),
        res->res_name(),
        res->connection_url(),
        res->stream_name(),
    });
}

void StreamPlayer::newConnection(const QString& url)
{
    if (connection_) {
        // Detached first, so that the replaced connection reports nothing, not even its close.
        disconnect(connection_, nullptr, this, nullptr);
        drop(mainStream_);
        connection_->close();
        connection_->deleteLater();
    }
    connection_ = new rtmp::Connection(this);
    rtmp::Client& client = connection_->client();
    client.on("getMobileId",
              [](const rtmp::Arguments&) { return rtmp::amf::Value(core::UserActivity::getInstance().getMobileId()); });
    client.on("getPlayingInfo", [this](const rtmp::Arguments&) { return getPlayingInfo(); });
    client.on("onBWCheck", [](const rtmp::Arguments&) {});
    client.on("onBWDone", [](const rtmp::Arguments&) {});
    connect(connection_, &rtmp::Connection::status, this, &StreamPlayer::connectionStatus);

    const auto& geolocation = services::GeolocationServices::getInstance();
    const auto& apps = services::AppsServices::getInstance().apps();
    connection_->connect(url, {core::UserActivity::getInstance().getMobileId(), apps ? apps->apps_id() : QString(),
                               customerIdOrGuest(), channel_ ? channel_->channel_id() : QString(),
                               geolocation.latitude(), geolocation.longitude()});
}

void StreamPlayer::closeConnection()
{
    if (connection_)
        connection_->close();
}

rtmp::Stream* StreamPlayer::newStream(av::Playback& playback, playback::PlaybackSink& sink)
{
    auto* stream = new rtmp::Stream(connection_, this);
    stream->setBufferTime(BufferTime);
    stream->setSink(&sink);
    playback.setBufferTime(std::chrono::milliseconds(qint64(BufferTime * 1000)));
    stream->onData("onCuePoint", [](const rtmp::Arguments&) {});
    return stream;
}

void StreamPlayer::drop(QPointer<rtmp::Stream>& stream)
{
    if (!stream)
        return;
    rtmp::Stream* gone = stream;
    stream = nullptr;
    disconnect(gone, nullptr, nullptr, nullptr);
    gone->setSink(nullptr);
    gone->close();
    gone->deleteLater();
}

void StreamPlayer::playOn(rtmp::Stream& stream, const QString& name) const
{
    // Asking for the start position with the play is the seek that follows it at once, and it also holds while
    // the stream is still being made.
    stream.play(name, mode() == 2 && seekTime() > 0 ? seekTime() : -2);
}

} // namespace media
