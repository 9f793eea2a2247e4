#pragma once

#include "demo/media/MediaServer.h"

#include <QSize>
#include <QString>
#include <optional>

#include <functional>

namespace demo {

/// The demo's live channels and recordings: a coloured picture per channel with its name, its resolution and a
/// running clock drawn on it, and a tone, made by ffmpeg the first time each is asked for and kept in the cache.
///
/// Stream names: "channel-ID-RES" (live), "channel-ID-bridge-RES" (the bridging stream of a switch) and
/// "content-ID-RES" (a recording), RES being 360, 480 or 720.
class DemoMedia {
public:
    struct Clip {
        QString caption;
        /// "#rrggbb"; empty for colour bars.
        QString colour;
        QSize size;
        int toneHz = 440;
        int seconds = 8;
    };

    /// Where the made files stay between runs.
    static QString folder();

    /// The picture colour of a live channel.
    static QString channelColour(const QString& channelId);
    /// The clip that a stream name stands for, when it is one of the names above.
    static std::optional<Clip> clipFor(const QString& name,
                                       const std::function<QString(const QString&)>& channelCaption);
    /// The file of `clip`, made now when missing; empty when ffmpeg fails.
    static QString file(const Clip& clip);

    /// Lets `application` play every name above; `channelCaption` names a channel by its id.
    static void serve(MediaServer::Application& application, std::function<QString(const QString&)> channelCaption);
};

} // namespace demo
