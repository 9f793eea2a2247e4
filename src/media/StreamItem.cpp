/*
 * Asks the service for the stream addresses of a channel or programme and turns the answer into a
 * playlist. getStream() picks the address and parameters by channel type, and the answer handler
 * stores the result code before passing an accepted answer to applyLive() or applyContents().
 * Results are left in the object's fields, so a listener reads them after getStreamCompleted. That
 * signal follows refused answers too, which makes rcode() the thing to check first.
 */
#include "media/StreamItem.h"

#include "manager/LanguageManager.h"
#include "model/Schedule.h"
#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace media {
namespace {

// The channel types whose lookups differ from a live channel's.
constexpr int CHANNEL_VOD_TYPE_ID = 3;
constexpr int CHANNEL_SN_TYPE_ID = 4;
constexpr int CHANNEL_CONTENT_TYPE_ID = 5;
constexpr int CHANNEL_TVOD_TYPE_ID = 6;

QString text(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    return value ? model::detail::readText(*value) : QString();
}

// A missing key reads as 0, so an answer without "rcode" counts as a failure and not as success.
int integer(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    return value ? model::detail::readInteger(*value) : 0;
}

/// A schedule entry that names a programme, or none.
std::shared_ptr<model::Schedule> scheduled(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    // Both an absent key and an explicit JSON null mean that there is no entry.
    if (!value || value->is_null())
        return nullptr;
    auto entry = model::make<model::Schedule>(value);
    // An entry object without a schedule id is treated like no entry at all, so callers need a
    // single null test.
    return entry->schedule_id().isEmpty() ? nullptr : entry;
}

} // namespace

void StreamItem::getStream()
{
    // Without a channel the type is 0, which falls to the default branch and asks for a live
    // channel with an empty id.
    const int type = channel ? channel->channel_type_id() : 0;
    const QString channelId = channel ? channel->channel_id() : QString();
    util::Params params{{"vcodec", vcodec}, {"channel_id", channelId}};

    QString url;
    bool live = false;
    switch (type) {
    case CHANNEL_SN_TYPE_ID:
        return;
    case CHANNEL_CONTENT_TYPE_ID:
        url = services::Config::GLOBAL_PATH + "play/content";
        params["content_id"] = program ? program->program_id() : QString();
        break;
    case CHANNEL_VOD_TYPE_ID:
        url = services::Config::BASE_PATH + "play/program";
        params["program_id"] = program ? program->program_id() : QString();
        break;
    case CHANNEL_TVOD_TYPE_ID:
        url = services::Config::BASE_PATH + "channel/play_tvod";
        params["content_id"] = program ? program->program_id() : QString();
        break;
    default:
        url = services::Config::GLOBAL_PATH + "play/channel";
        live = true;
    }
    // This test comes after the switch because live is decided there; until then the branches
    // guard against a null program themselves.
    if (!live && !program)
        return;
    services::sendServiceRequest(
        this, url, params,
        [this, live](const json::Value& answer) {
            // The code has to be stored before the answer is applied, since applyLive() may
            // replace the 1 with 6.
            rcode_ = integer(answer, "rcode");
            if (rcode_ == 1)
                live ? applyLive(answer) : applyContents(answer);
            else
                rmessage_ = text(answer, "message");
            emit getStreamCompleted();
        },
        [](const QString&, int) {}); // the caller's message box times out
    emit getStreamProcessing();
}

void StreamItem::applyContents(const json::Value& answer)
{
    playList_ = std::make_shared<Playlist>(Playlist::build(json::member(answer, "content_list")));
}

void StreamItem::applyLive(const json::Value& answer)
{
    const auto now = scheduled(answer, "schedule_now");
    if (!now) {
        // Nothing on air does not end the handling: the item below is still built, with an empty
        // id and title, so the result is code 6 together with a playlist. If a following programme
        // is known, its start time is appended to the message.
        rcode_ = 6;
        const auto next = scheduled(answer, "schedule_next");
        const auto& language = manager::LanguageManager::instance();
        rmessage_ = next ? language.getTranslation("programnotavailablenexton") + next->start_time_text()
                         : language.getTranslation("programnotavailablenow");
    }
    using Resolutions = model::RecordList<model::Res>;
    auto item = model::make<model::Content>();
    item->content_id(now ? now->schedule_id() : "");
    item->title(now ? now->program_name() : "");
    // A live item has no length. PlayerView refuses a duration of 0 in mode 2 alone, so this value
    // does not stop a live channel played in mode 1.
    item->video_duration(0);
    item->product_code("");
    item->price(0);
    item->auth(1);
    // The resolutions are read from the top level of the answer, not from the schedule entry, so
    // they are available even when no programme is on.
    item->resList(std::make_shared<Resolutions>(Resolutions::build(json::member(answer, "res_list"))));
    item->resListTemp(std::make_shared<Resolutions>(Resolutions::build(json::member(answer, "res_list_temp"))));
    // The playlist of a live channel holds exactly this one item.
    playList_ = std::make_shared<Playlist>(QList{item});
}

} // namespace media
