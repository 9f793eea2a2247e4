/*
 * Fetches programmes, categories and programme contents into lists that views bind to, and changes
 * the favourites both locally and on the server. The fetching methods send a request, emit
 * HTTPProcessing and, when the answer comes, refill their list before HTTPCompleted. They share
 * these signals, which do not say which request they belong to. The favourites are not held here:
 * they live in the record of AppsServices, are changed there at once and then reported to the
 * server, without HTTPProcessing or HTTPCompleted.
 */
#include "services/ChannelServices.h"

#include "services/AppsServices.h"
#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace services {
namespace {

struct SocialCategory {
    const char* id;
    const char* name;
};

// The partner video service knows its categories by these ids.
constexpr SocialCategory SocialCategories[] = {
    {"", "All"},      {"1", "Sport"},   {"2", "Music"},          {"3", "Gadget"},    {"4", "Automotive"},
    {"5", "Party"},   {"6", "Fashion"}, {"7", "Cool"},           {"8", "Community"}, {"11", "News"},
    {"12", "Trafic"}, {"9", "Club"},    {"10", "School/Campus"},
};

/// The favourites categories of the current record, none without a record or a category list.
QList<std::shared_ptr<model::ChannelCategory>> favourites()
{
    // The pointers are those of the record itself, so changing the channels of a returned category
    // changes the record.
    QList<std::shared_ptr<model::ChannelCategory>> found;
    const auto& apps = AppsServices::getInstance().apps();
    if (!apps || !apps->channelCategoryList())
        return found;
    for (const auto& category : *apps->channelCategoryList())
        if (category->channel_category_id() == ChannelServices::FAVORITE_CATEGORY_ID)
            found.push_back(category);
    return found;
}

// Replaces the rows and keeps the list object, whose address the CONSTANT properties hand to the
// views.
template <class T>
void refill(model::RecordList<T>& list, const json::Value& answer, const char* key)
{
    list.assign(model::RecordList<T>::build(json::member(answer, key)));
}

} // namespace

ChannelServices& ChannelServices::getInstance()
{
    return base::instance<ChannelServices>();
}

void ChannelServices::failed(const QString& error, int status)
{
    emit HTTPError();
    qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
}

void ChannelServices::getChannelVodList(const util::Params& params, const QString& programCategoryId,
                                        const QString& searchKey)
{
    // Only these five keys are sent; anything else in `params` is dropped.
    util::Params sent{{"page", params.value("page")},
                      {"limit", params.value("limit")},
                      {"channel_id", params.value("channel_id")},
                      {"program_category_id", programCategoryId},
                      {"search_key", searchKey}};
    sendServiceRequest(this, Config::BASE_PATH + "channel/vod_list", sent, [this](const json::Value& answer) {
        refill(vodList_, answer, "vod_list");
        emit HTTPCompleted();
    });
    emit HTTPProcessing();
}

void ChannelServices::getChannelVodCategoryList(util::Params params)
{
    // With the list filled, no signal is emitted, so a caller must not count on HTTPCompleted. An
    // answer that yields no categories leaves the list empty, and the next call asks again.
    if (!vodCategoryList_.empty())
        return;
    sendServiceRequest(this, Config::BASE_PATH + "channel/vod_category_list", params,
                       [this](const json::Value& answer) {
                           refill(vodCategoryList_, answer, "vod_category_list");
                           emit HTTPCompleted();
                       });
    emit HTTPProcessing();
}

void ChannelServices::getProgramContentList(const QString& programId)
{
    util::Params params{{"program_id", programId}};
    sendServiceRequest(
        this, Config::BASE_PATH + "channel/program_content_list", params, [this](const json::Value& answer) {
            auto contents = model::RecordList<model::Content>::build(json::member(answer, "content_list"));
            // Numbered in the answer's order before the list takes them, so its views do not see
            // unnumbered rows; the third content gets 2.
            for (int i = 0; i < contents.size(); ++i)
                contents[i]->order_number(i);
            programContentList_.assign(std::move(contents));
            emit HTTPCompleted();
        });
    emit HTTPProcessing();
}

void ChannelServices::getChannelSNCategoryList()
{
    // Built from the table above without a request, so none of the HTTP signals is emitted.
    QList<std::shared_ptr<model::ProgramCategory>> rows;
    for (const SocialCategory& category : SocialCategories) {
        auto row = model::make<model::ProgramCategory>();
        row->program_category_id(category.id);
        row->category_name(category.name);
        rows.push_back(std::move(row));
    }
    snCategoryList_.append(rows);
}

void ChannelServices::addChannelFavorite(const model::Channel& channel, const QString& customerId)
{
    for (const auto& category : favourites()) {
        auto* channels = category->channelList();
        if (!channels)
            continue;
        // A channel already held ends the whole call, so the server is not told again.
        for (const auto& held : *channels)
            if (held->channel_id() == channel.channel_id())
                return;
        // The record gets a copy because the category id is rewritten, which must not touch the
        // caller's channel.
        auto added = model::copy(channel);
        added->channel_category_id(FAVORITE_CATEGORY_ID);
        channels->append(added);
    }
    // Also reached when the record has no favourites category: the server is told even if nothing
    // changed locally.
    util::Params params{{"channel_id", channel.channel_id()}, {"customer_id", customerId}};
    http::Reply* reply = util::HttpUtil::sendHttpRequest(Config::BASE_PATH + "channel/add_favorite", params);
    // The answer is passed on as it came, undecoded.
    connect(reply, &http::Reply::finished, this, [this](const QByteArray& answer) {
        emit http_success({HTTPCustomEvents::HTTP_SUCCESS, QString::fromUtf8(answer), "Success"});
    });
    connect(reply, &http::Reply::failed, this, &ChannelServices::failed);
}

void ChannelServices::removeChannelFavorite(const model::Channel& channel, const QString& customerId)
{
    for (const auto& category : favourites()) {
        auto* channels = category->channelList();
        if (!channels)
            continue;
        // The first match is removed and the call returns, so the loop does not run on over
        // shifted indices.
        for (int i = 0; i < channels->size(); ++i) {
            if (channels->at(i)->channel_id() != channel.channel_id())
                continue;
            channels->removeAt(i);
            util::Params params{{"channel_id", channel.channel_id()}, {"customer_id", customerId}};
            http::Reply* reply = util::HttpUtil::sendHttpRequest(Config::BASE_PATH + "channel/remove_favorite", params);
            // A failed request is reported but does not put the channel back; a successful one
            // emits nothing.
            connect(reply, &http::Reply::failed, this, &ChannelServices::failed);
            return;
        }
    }
}

} // namespace services
