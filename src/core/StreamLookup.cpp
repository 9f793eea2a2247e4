/*
 * Decides who looks up the play address of a request. make() calls the maker stored by bind() when
 * there is one, and otherwise builds a MediaLookup, which fills a media::StreamItem, hands
 * getStream() on to it, re-emits its two signals as its own and reads the results back from it.
 */
#include "core/StreamLookup.h"

#include "media/StreamItem.h"

namespace core {
namespace {

/// The play-address lookup of the playback area.
class MediaLookup : public StreamLookup {
public:
    MediaLookup(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, const QString& vcodec)
    {
        item_.channel = std::move(channel);
        item_.program = std::move(program);
        item_.vcodec = vcodec;
        connect(&item_, &media::StreamItem::getStreamProcessing, this, &StreamLookup::getStreamProcessing);
        connect(&item_, &media::StreamItem::getStreamCompleted, this, &StreamLookup::getStreamCompleted);
    }

    void getStream() override { item_.getStream(); }
    int rcode() const override { return item_.rcode(); }
    QString rmessage() const override { return item_.rmessage(); }
    QList<std::shared_ptr<model::Content>> playList() const override
    {
        // An item without a play list gives an empty list, so callers need no null check.
        return item_.playList() ? item_.playList()->items() : QList<std::shared_ptr<model::Content>>{};
    }

private:
    media::StreamItem item_;
};

StreamLookup::Maker& maker()
{
    static StreamLookup::Maker bound;
    return bound;
}

} // namespace

void StreamLookup::bind(Maker maker)
{
    // Qualified because the parameter hides the function of the same name. An empty Maker tests
    // false in make() and so brings MediaLookup back.
    core::maker() = std::move(maker);
}

std::unique_ptr<StreamLookup> StreamLookup::make(std::shared_ptr<model::Channel> channel,
                                                 std::shared_ptr<model::Program> program, const QString& vcodec)
{
    if (maker())
        return maker()(std::move(channel), std::move(program), vcodec);
    return std::make_unique<MediaLookup>(std::move(channel), std::move(program), vcodec);
}

} // namespace core
