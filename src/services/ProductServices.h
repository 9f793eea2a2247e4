#pragma once

#include "model/Comment.h"
#include "model/Product.h"
#include "platform/base/Instance.h"
#include "platform/base/Property.h"
#include "services/PageTrack.h"
#include "services/ServiceList.h"
#include "services/ServiceRequest.h"
#include "util/HttpUtil.h"

#include <QObject>

#include <optional>

namespace services {

/// The product service: the paged product video list of a menu entry and its search, a product's comments and
/// its likes. The screens change the very products that `productList` holds.
///
/// A comment or like that the server refuses changes no count and ends with its `…Refused` event instead of
/// its `…Completed` one; `rcode` and `message` then tell why.
class ProductServices : public QObject {
    Q_OBJECT
    ZELVO_PROPERTY(QString, message)
    ZELVO_SERVICE_LIST(model::Product, productList)
    ZELVO_SERVICE_LIST(model::Comment, commentList)
public:
    static ProductServices& getInstance();

    /// One page: `page` 0 starts the list anew, any other page adds to it. Without a parameter set the request
    /// goes out and its answer is dropped.
    /// A page asked before the latest first page is dropped: it belongs to a list no longer shown.
    quint64 getProductList(const std::optional<util::Params>& params);
    /// `product_id` (the product's `content_id`) and `comment`.
    quint64 addComment(util::Params params);
    /// Empties the list at once; only the answer of the latest call fills it.
    quint64 getCommentList(util::Params params);
    /// `product_id` and `like` 1.
    quint64 addLike(util::Params params);

    /// The last answer's "filter", sent back for the next page.
    const std::optional<json::Value>& filter() const { return filter_; }
    /// The number of the request whose answer or failure is being signalled; the operations above give theirs.
    quint64 answering() const { return track_.answering(); }
    /// Of the last like or comment answer; 0 with a present "rcode" is a refusal.
    int rcode() const { return rcode_; }
    /// The product's like count from the last accepted like.
    int count_like() const { return count_like_; }

signals:
    void HTTPProcessing();
    void HTTPProductListCompleted();
    void HTTPAddCommentProcessing();
    void HTTPAddCommentCompleted();
    void HTTPAddCommentRefused();
    void HTTPCommentListProcessing();
    void HTTPCommentListCompleted();
    void HTTPAddLikeProcessing();
    void HTTPAddLikeCompleted();
    void HTTPAddLikeRefused();
    void HTTPError();

private:
    friend ProductServices& base::instance<ProductServices>();
    ProductServices() = default;

    /// Keeps the code and message of a comment or like answer; tells whether it was a refusal.
    bool refused(const json::Value& answer);

    std::optional<json::Value> filter_;
    int rcode_ = 0;
    int count_like_ = 0;
    quint64 commentRequest_ = 0;
    PageTrack pages_;
    RequestTrack track_;
};

} // namespace services
