#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"

#include <QObject>

#include <memory>

namespace media {

/// The play-address lookup of one play request: it asks for the channel's or programme's stream addresses and
/// turns the answer into a playlist. Made for one request and dropped after it.
class StreamItem : public QObject {
    Q_OBJECT
public:
    using Playlist = model::RecordList<model::Content>;

    std::shared_ptr<model::Channel> channel;
    std::shared_ptr<model::Program> program;
    /// The codec wish; the picture-in-picture play sets "flv".
    QString vcodec;

    /// 1 success, 6 nothing on air (live only), anything else failure.
    int rcode() const { return rcode_; }
    const QString& rmessage() const { return rmessage_; }
    /// Null until an accepted answer was handled.
    const std::shared_ptr<Playlist>& playList() const { return playList_; }

    /// Sends the request that the channel's type calls for. A type that needs a programme sends nothing without
    /// one, and a social-network channel never sends: then neither event follows.
    void getStream();

signals:
    void getStreamProcessing();
    void getStreamCompleted();

private:
    void applyContents(const json::Value& answer);
    void applyLive(const json::Value& answer);

    int rcode_ = 0;
    QString rmessage_;
    std::shared_ptr<Playlist> playList_;
};

} // namespace media
