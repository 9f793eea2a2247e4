#pragma once

#include "demo/HttpServer.h"
#include "demo/Library.h"

namespace demo {

/// The video-on-demand part of the service API, and the channel detail of the subscription API. Likes and
/// comments are kept: one vote per customer and title, comments newest first.
class VodService {
public:
    VodService(HttpServer& http, const Library& library);

    /// The comments on `contentId`, newest first.
    const Json& comments(const QString& contentId);

private:
    Json detail(const Json& content);
    Json contentList(const Received& request) const;

    const Library& library_;
    std::map<QString, Json> comments_;
    /// Each customer's vote on each title: 1 or -1.
    std::map<std::pair<QString, QString>, int> votes_;
    int nextCommentId_ = 1;
};

} // namespace demo
