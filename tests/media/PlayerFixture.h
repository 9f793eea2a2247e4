#pragma once

#include "media/PlayerEvent.h"
#include "media/StreamItem.h"
#include "services/Config.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <QColor>
#include <QImage>

namespace playertest {

/// The players against the stand-ins in process: the stream lookups and the media server with its channels.
class PlayerTest : public support::ServiceClientTest {
protected:
    PlayerTest() { services::Config::BASE_PATH = servers.contentHost() + "/api303/"; }

    static std::shared_ptr<model::Channel> channel(const QString& id, int type)
    {
        auto made = model::make<model::Channel>();
        made->channel_id(id);
        made->channel_type_id(type);
        return made;
    }

    /// The playlist that the stand-in's lookup gives; for contents, with `programId`.
    std::shared_ptr<media::StreamItem::Playlist> lookUp(const std::shared_ptr<model::Channel>& of,
                                                        const QString& programId = {})
    {
        media::StreamItem item;
        item.channel = of;
        if (!programId.isEmpty()) {
            item.program = model::make<model::Program>();
            item.program->program_id(programId);
        }
        QSignalSpy completed(&item, &media::StreamItem::getStreamCompleted);
        item.getStream();
        EXPECT_TRUE(support::eventually([&] { return !completed.empty(); }));
        return item.playList();
    }
};

/// The colour in the middle of a region of the picture, given in fractions of its size.
inline QColor colourAt(const QImage& image, double x, double y)
{
    return image.pixelColor(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
}

inline bool looksLike(const QColor& seen, const QColor& expected, int tolerance = 40)
{
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

/// The events of a player, in order.
struct Events {
    template <class Player>
    explicit Events(Player& player)
    {
        QObject::connect(&player, &Player::playerEvent,
                         [this](const media::PlayerEvent& event) { seen.push_back(event); });
    }

    /// "type:code" of each event, e.g. "play:1".
    QStringList codes() const
    {
        QStringList out;
        for (const auto& event : seen)
            out << event.type + ":" + QString::number(event.code());
        return out;
    }
    bool has(const QString& typeAndCode) const { return codes().contains(typeAndCode); }
    const media::PlayerEvent* last(const QString& typeAndCode) const
    {
        for (auto event = seen.rbegin(); event != seen.rend(); ++event)
            if (event->type + ":" + QString::number(event->code()) == typeAndCode)
                return &*event;
        return nullptr;
    }

    std::vector<media::PlayerEvent> seen;
};

} // namespace playertest
