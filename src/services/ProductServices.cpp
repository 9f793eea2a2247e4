/*
 * Sends the product requests and turns their answers into shared lists, counts and signals. Each
 * operation sends through sendServiceRequest, which numbers the request with track_ and runs the
 * callback while answering() gives that number. Late answers are screened in two ways: product
 * pages by PageTrack, comment lists by a counter of their own. Comment and like answers pass
 * through refused() first, so rcode_ and message are set before the signal goes out.
 */
#include "services/ProductServices.h"

#include "services/Config.h"
#include "services/ServiceAnswer.h"
#include "services/ServiceRequest.h"

namespace services {
namespace {

void logAnswer(const json::Value& answer)
{
    qCDebug(debugLog).noquote() << loggable(answer);
}

// A missing member gives 0, just like one that reads as 0, so a caller cannot tell the two apart.
int integerOr0(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    return value ? model::detail::readInteger(*value) : 0;
}

} // namespace

ProductServices& ProductServices::getInstance()
{
    return base::instance<ProductServices>();
}

bool ProductServices::refused(const json::Value& answer)
{
    rcode_ = integerOr0(answer, "rcode");
    const json::Value* text = json::member(answer, "message");
    message(text ? model::detail::readText(*text) : QString());
    // rcode_ cannot decide this: an answer without "rcode" also leaves it 0, yet is no refusal.
    return isRefusal(answer);
}

quint64 ProductServices::getProductList(const std::optional<util::Params>& params)
{
    // The send takes its parameters by non-const reference, so it gets a copy; the page is read
    // from the original, where an absent set still shows.
    util::Params sent = params.value_or(util::Params());
    const PageTrack::Page page = PageTrack::of(params);
    const quint64 number = sendServiceRequest(
        this, track_, Config::BASE_PATH + "product/product_list", sent, [this, page](const json::Value& answer) {
            logAnswer(answer);
            if (!pages_.counts(page, answering()))
                return;
            if (page.first)
                productList(std::make_shared<model::RecordList<model::Product>>());
            productList_->append(model::RecordList<model::Product>::build(json::member(answer, "product_list")));
            const json::Value* filter = json::member(answer, "filter");
            // A missing or non-object filter clears the stored one, so an earlier answer's filter
            // does not linger.
            filter_ = filter && filter->is_object() ? std::optional(*filter) : std::nullopt;
            emit HTTPProductListCompleted();
        });
    // The number exists only once the request is sent. Without this step start_ would stay 0, and
    // a first page, numbered 1 or more, would be dropped.
    pages_.sent(page, number);
    emit HTTPProcessing();
    return number;
}

quint64 ProductServices::addComment(util::Params params)
{
    const quint64 number = sendServiceRequest(this, track_, Config::BASE_PATH + "product/comment_save", params,
                                              [this](const json::Value& answer) {
                                                  logAnswer(answer);
                                                  if (refused(answer))
                                                      emit HTTPAddCommentRefused();
                                                  else
                                                      emit HTTPAddCommentCompleted();
                                              });
    emit HTTPAddCommentProcessing();
    return number;
}

quint64 ProductServices::getCommentList(util::Params params)
{
    // Counts comment-list requests alone. track_ also numbers likes and product pages, so a later
    // number there would not mean that a newer comment list was asked for.
    const quint64 request = ++commentRequest_;
    const quint64 number = sendServiceRequest(
        this, track_, Config::BASE_PATH + "product/comment_list", params,
        [this, request](const json::Value& answer) {
            if (request != commentRequest_)
                return; // a newer request has replaced this one
            logAnswer(answer);
            commentList_->append(model::RecordList<model::Comment>::build(json::member(answer, "comment_list")));
            emit HTTPCommentListCompleted();
        },
        [this, request](const QString& error, int status) {
            // A replaced request fails silently; the default failure handler would emit HTTPError
            // for it too.
            if (request != commentRequest_)
                return;
            emit HTTPError();
            qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
        });
    // Listeners of the processing event still see the earlier comments.
    emit HTTPCommentListProcessing();
    // The answer appends, so without this the comments of a second call would follow those of the
    // first.
    commentList_->clear();
    return number;
}

quint64 ProductServices::addLike(util::Params params)
{
    const quint64 number = sendServiceRequest(this, track_, Config::BASE_PATH + "product/like_save", params,
                                              [this](const json::Value& answer) {
                                                  if (refused(answer)) {
                                                      emit HTTPAddLikeRefused();
                                                      return;
                                                  }
                                                  // A refusal has returned by now and leaves the
                                                  // earlier count; an accepted answer without
                                                  // "count_like" sets 0.
                                                  count_like_ = integerOr0(answer, "count_like");
                                                  emit HTTPAddLikeCompleted();
                                              });
    emit HTTPAddLikeProcessing();
    return number;
}

} // namespace services
