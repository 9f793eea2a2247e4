/*
 * Sends the video-on-demand requests and keeps their answers in shared lists and records. Requests
 * go through send(), which numbers them, logs the answer if asked to and emits HTTPProcessing; the
 * callback stores its result before it emits a completion signal, so listeners read the new state.
 * Grid pages are screened by PageTrack, while the other lists take answers in order of arrival.
 * Likes and comments first find their record with contentOf(), then ask refused(), and only then
 * write counts.
 */
#include "services/VodServices.h"

#include "services/Config.h"
#include "services/ServiceAnswer.h"
#include "services/ServiceRequest.h"

namespace services {

VodServices& VodServices::getInstance()
{
    return base::instance<VodServices>();
}

// The menu request goes out during construction, before anyone can have connected to the service,
// so its HTTPProcessing reaches no listener.
VodServices::VodServices()
{
    getChannelCategoryList();
}

QString VodServices::channelDetailAddress()
{
    return Config::globalHost() + "/api106/vod/channel_detail";
}

quint64 VodServices::send(const QString& path, util::Params& params, std::function<void(const json::Value&)> apply,
                          bool logged)
{
    // Some callers, such as getVodList, have already prepended BASE_PATH; this test keeps a full
    // address from getting it twice.
    const QString url = path.startsWith("http") ? path : Config::BASE_PATH + path;
    const quint64 number =
        sendServiceRequest(this, track_, url, params, [apply = std::move(apply), logged](const json::Value& answer) {
            if (logged)
                qCDebug(debugLog).noquote() << loggable(answer);
            apply(answer);
        });
    emit HTTPProcessing();
    return number;
}

void VodServices::keepFilter(const json::Value& answer)
{
    const json::Value* filter = json::member(answer, "filter");
    // Grid and search share this field, so it belongs to whichever answer came last; an answer
    // without a filter object clears it.
    filter_ = filter && filter->is_object() ? std::optional(*filter) : std::nullopt;
}

bool VodServices::refused(const json::Value& answer)
{
    const bool refusal = isRefusal(answer);
    // Not the server's raw code: an answer without "rcode" gives 1 here, as does one with any code
    // other than 0.
    rcode_ = refusal ? 0 : 1;
    const json::Value* message = json::member(answer, "message");
    message_ = message ? model::detail::readText(*message) : QString();
    return refusal;
}

std::shared_ptr<model::Content> VodServices::contentOf(const util::Params& params,
                                                       const std::shared_ptr<model::Content>& shown) const
{
    if (shown)
        return shown;
    // Checked when the answer arrives, since content_ may have changed after the request: asked
    // for id 12 with 15 now held, the result is null. Parameters without "content_id" accept
    // whatever content_ holds.
    if (!content_ || (params.contains("content_id") && params.value("content_id") != content_->content_id()))
        return nullptr;
    return content_;
}

void VodServices::getChannelCategoryList()
{
    // Only a filled list stops the request. Two calls before the first answer send two requests,
    // and a menu whose categories were all filtered out is asked for again.
    if (!channelCategoryList_->empty())
        return;
    util::Params params;
    send(Config::BASE_PATH + "vod/channel_category_list", params, [this](const json::Value& answer) {
        QList<std::shared_ptr<model::ChannelCategory>> kept;
        for (auto& category :
             model::RecordList<model::ChannelCategory>::build(json::member(answer, "channel_category_list")))
            if (category->show_dd_menu() == 1)
                kept.push_back(std::move(category));
        // The setter swaps in a new list and emits channelCategoryListChanged, so bound views
        // follow it.
        channelCategoryList(std::make_shared<model::RecordList<model::ChannelCategory>>(std::move(kept)));
        emit HTTPCompleted();
    });
}

quint64 VodServices::getContentVodList(const std::optional<util::Params>& params)
{
    util::Params sent = params.value_or(util::Params());
    const PageTrack::Page page = PageTrack::of(params);
    const quint64 number = send("vod/content_vod_list", sent, [this, page](const json::Value& answer) {
        // Comes before any change, so a dropped page touches neither list nor filter and emits no
        // completion.
        if (!pages_.counts(page, answering()))
            return;
        // A first page swaps in a new list object, so a holder of the earlier list keeps its
        // items; later pages append to the current one.
        if (page.first)
            contentList(std::make_shared<model::RecordList<model::Content>>());
        contentList_->append(model::RecordList<model::Content>::build(json::member(answer, "content_list")));
        keepFilter(answer);
        emit HTTPContentListCompleted();
    });
    // Page 0 sent as request 9 sets start_ to 9: page 1, sent as 10, then counts, while a late
    // answer to request 8 is dropped.
    pages_.sent(page, number);
    return number;
}

quint64 VodServices::searchContentVodList(util::Params params)
{
    return send("vod/content_vod_list", params, [this](const json::Value& answer) {
        // No PageTrack here: of two searches under way, the answer that arrives last stays.
        searchResultList(std::make_shared<model::RecordList<model::Content>>(
            model::RecordList<model::Content>::build(json::member(answer, "content_list"))));
        keepFilter(answer);
        emit HTTPCompleted();
    });
}

void VodServices::getChannelVodList()
{
    // A failed request or an empty answer leaves the list empty, so the next call asks again.
    if (!channelList_->empty())
        return;
    util::Params params;
    send(Config::BASE_PATH + "vod/channel_list", params, [this](const json::Value& answer) {
        channelList_->assign(model::RecordList<model::Channel>::build(json::member(answer, "channel_list")));
        emit HTTPCompleted();
    });
}

void VodServices::getProgramCategoryList(util::Params params)
{
    send(Config::BASE_PATH + "vod/content_category_list", params, [this](const json::Value& answer) {
        // Refills the list in place, so views stay on the same object and
        // contentCategoryListChanged is not emitted.
        contentCategoryList_->assign(
            model::RecordList<model::ContentCategory>::build(json::member(answer, "content_category_list")));
        emit HTTPCompleted();
    });
}

void VodServices::getVodList(util::Params params)
{
    send(Config::BASE_PATH + "vod/vod_list", params, [this](const json::Value& answer) {
        vodList_->assign(model::RecordList<model::Content>::build(json::member(answer, "content_list")));
        emit HTTPCompleted();
    });
}

void VodServices::searchVodList(util::Params params)
{
    send(Config::BASE_PATH + "vod/search_vod_list", params, [this](const json::Value& answer) {
        searchVodResult_->assign(model::RecordList<model::Content>::build(json::member(answer, "content_list")));
        emit HTTPCompleted();
    });
}

quint64 VodServices::getVodChannelDetail(util::Params params)
{
    return send(channelDetailAddress(), params, [this](const json::Value& answer) {
        // The channel property hands out a raw pointer and the old record may be freed here, so
        // channelChanged has to follow at once.
        channel_ = model::make<model::Channel>(&answer);
        emit channelChanged();
        emit HTTPChannelDetailCompleted();
    });
}

quint64 VodServices::getVodContentDetail(util::Params params)
{
    return send("vod/content_detail", params, [this](const json::Value& answer) {
        // Replaces the record instead of updating it: a page that shares the earlier content keeps
        // it, and contentOf() compares with the new id from now on.
        content_ = model::make<model::Content>(&answer);
        emit HTTPContentDetailCompleted();
    });
}

quint64 VodServices::getContentRelatedDetail(util::Params params)
{
    return send("vod/content_related_detail", params, [this](const json::Value& answer) {
        contentRelated_ = model::make<model::ContentRelated>(&answer);
        emit HTTPCompleted();
    });
}

quint64 VodServices::vodLike(util::Params params, std::shared_ptr<model::Content> shown)
{
    // Copied before the send gets params by non-const reference, so contentOf() later sees the
    // parameters as the caller gave them.
    const util::Params named = params;
    // The last argument turns logging off, so like answers stay out of the debug log.
    return send(
        "vod/content_like", params,
        [this, named, shown = std::move(shown)](const json::Value& answer) {
            // Looked up before refused(), so a dropped answer leaves rcode_ and message_ as they
            // were.
            const auto content = contentOf(named, shown);
            if (!content) {
                qCDebug(debugLog) << "dropped a like answer for a content no longer shown";
                return;
            }
            if (refused(answer)) {
                emit HTTPRefused();
                return;
            }
            const json::Value* like = json::member(answer, "ulike");
            const json::Value* unlike = json::member(answer, "unlike");
            // A count missing from an accepted answer is written as 0; the old value is not kept.
            content->like(like ? model::detail::readInteger(*like) : 0);
            content->unlike(unlike ? model::detail::readInteger(*unlike) : 0);
            emit HTTPCompleted();
        },
        false);
}

quint64 VodServices::vodComment(util::Params params, std::shared_ptr<model::Content> shown)
{
    const util::Params named = params;
    // The callback shares ownership of shown, so the record outlives a page that closes before the
    // answer arrives.
    return send("vod/content_comment", params, [this, named, shown = std::move(shown)](const json::Value& answer) {
        const auto content = contentOf(named, shown);
        if (!content) {
            qCDebug(debugLog) << "dropped a comment answer for a content no longer shown";
            return;
        }
        if (refused(answer)) {
            emit HTTPRefused();
            return;
        }
        const json::Value* comment = json::member(answer, "comment");
        content->comment(comment ? model::detail::readInteger(*comment) : 0);
        emit HTTPCompleted();
    });
}

quint64 VodServices::getCommentList(util::Params params)
{
    return send("vod/content_comment_list", params, [this](const json::Value& answer) {
        // Each answer replaces the whole list, so a page has to check answering() and read its
        // comments while HTTPCompleted is being handled; a later answer overwrites them.
        commentList_->assign(model::RecordList<model::Comment>::build(json::member(answer, "comment_list")));
        emit HTTPCompleted();
    });
}

} // namespace services
