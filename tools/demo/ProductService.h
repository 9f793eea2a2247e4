#pragma once

#include "demo/HttpServer.h"
#include "demo/Library.h"

#include <set>

namespace demo {

/// The product part of the service API: the short videos of the menu's collections, their comments and likes,
/// kept for the life of the stand-in.
class ProductService {
public:
    ProductService(HttpServer& http, const Library& library);

    const Json& comments(const QString& contentId) { return comments_[contentId]; }
    int likes(const QString& contentId) const;

private:
    Json product(const Json& product, const QString& customerId) const;

    const Library& library_;
    std::map<QString, Json> comments_;
    /// The customers who like each video.
    std::map<QString, std::set<QString>> likes_;
    int nextCommentId_ = 1;
};

} // namespace demo
