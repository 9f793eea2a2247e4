/*
 * Sends the store's requests to the service API and keeps what the answers hold as shared records.
 * Each request is followed by a processing signal, and a completed signal comes only after the
 * list or record has been replaced, so a listener can read the new data at once. The reads go
 * through `sendServiceRequest`, while the update uses `HttpUtil` directly and handles its reply's
 * end and failure here.
 */
#include "broadcast/services/ContentServices.h"

#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace broadcast {

using services::Config;

ContentServices& ContentServices::getInstance()
{
    return base::instance<ContentServices>();
}

void ContentServices::getContentCategoryList()
{
    // A filled list is announced within this very call, with no processing signal first. Once an
    // answer has come the list is never empty, because it holds at least the "All" entry made
    // below.
    if (!contentCategoryList()->empty()) {
        emit HTTPCategoryCompleted();
        return;
    }
    util::Params params;
    services::sendServiceRequest(
        this, Config::BASE_PATH + "content/content_category_list", params, [this](const json::Value& answer) {
            qCDebug(debugLog).noquote() << services::loggable(answer);
            auto all = model::make<ContentCategory>();
            all->content_category_id("0");
            all->category_name("All");
            // "All" comes first and the server's categories follow in their order, so three built
            // categories give a list of four.
            QList<std::shared_ptr<ContentCategory>> categories{all};
            categories += model::RecordList<ContentCategory>::build(json::member(answer, "content_category_list"));
            contentCategoryList()->assign(categories);
            emit HTTPCategoryCompleted();
        });
    emit HTTPCategoryProcessing();
}

void ContentServices::getContentList(int page, const QString& contentCategoryId)
{
    util::Params params{{"content_category_id", contentCategoryId}, {"page", QString::number(page)}};
    services::sendServiceRequest(
        this, Config::BASE_PATH + "content/content_list", params, [this](const json::Value& answer) {
            qCDebug(debugLog).noquote() << services::loggable(answer);
            contentList()->assign(model::RecordList<Content>::build(json::member(answer, "content_list")));
            emit HTTPContentCompleted();
        });
    emit HTTPContentProcessing();
}

void ContentServices::contentDetail(const QString& contentId)
{
    util::Params params{{"content_id", contentId}};
    services::sendServiceRequest(this, Config::BASE_PATH + "content/content_detail", params,
                                 [this](const json::Value& answer) {
                                     qCDebug(debugLog).noquote() << services::loggable(answer);
                                     // Each answer makes a new record, so a view that still holds
                                     // the earlier pointer keeps its old content unchanged.
                                     content_ = model::make<Content>(&answer);
                                     emit HTTPContentDetailCompleted();
                                 });
    emit HTTPContentDetailProcessing();
}

void ContentServices::contentUpdate(const QString& contentId, const QString& title, const QString& contentCategoryId)
{
    util::Params params{{"content_id", contentId}, {"title", title}, {"content_category_id", contentCategoryId}};
    http::Reply* reply = util::HttpUtil::sendHttpRequest(Config::BASE_PATH + "content/content_update", params);
    connect(reply, &http::Reply::finished, this, [this](const QByteArray& answer) {
        // The answer is only logged, up to its first 2000 bytes. The lists and `content_` keep the
        // old title until they are requested again.
        qCDebug(debugLog).noquote() << QString::fromUtf8(answer.left(2000));
        emit HTTPCompleted();
    });
    connect(reply, &http::Reply::failed, this, [this](const QString& error, int status) {
        emit HTTPError();
        qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
    });
    emit HTTPProcessing();
}

} // namespace broadcast
