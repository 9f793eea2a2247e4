#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

#include <functional>

namespace demo {

/// The stream lookups: which media server and stream carries a channel, a programme or a content, in three
/// resolutions, with the programme on air now and next.
class PlayService {
public:
    /// `mediaApplication` gives the RTMP application address that carries the streams.
    PlayService(HttpServer& http, const Catalogue& catalogue, std::function<QString()> mediaApplication);

private:
    Json resolutions(const std::string& stream) const;
    Answer live(const Received& request) const;
    Answer contents(const Received& request, const char* idField) const;

    const Catalogue& catalogue_;
    std::function<QString()> mediaApplication_;
};

} // namespace demo
