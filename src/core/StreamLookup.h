#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"

#include <QObject>

#include <functional>
#include <memory>

namespace core {

/// The play-address lookup of one play request, as the main controller uses it: it reports
/// "getStreamProcessing" once its request has gone out and "getStreamCompleted" once the answer is applied.
class StreamLookup : public QObject {
    Q_OBJECT
public:
    using Maker = std::function<std::unique_ptr<StreamLookup>(
        std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, const QString& vcodec)>;

    /// How lookups are made from now on; without a maker, by the playback area's lookup.
    static void bind(Maker maker);
    static std::unique_ptr<StreamLookup> make(std::shared_ptr<model::Channel> channel,
                                              std::shared_ptr<model::Program> program, const QString& vcodec);

    virtual void getStream() = 0;
    /// 1 success, 6 nothing on air, anything else a failure.
    virtual int rcode() const = 0;
    virtual QString rmessage() const = 0;
    virtual QList<std::shared_ptr<model::Content>> playList() const = 0;

signals:
    void getStreamProcessing();
    void getStreamCompleted();
};

} // namespace core
