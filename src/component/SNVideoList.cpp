/*
 * Fills a category list and a video list from two sources: the channel service supplies the
 * categories, the partner site the streams of the selected one. Picking a category sends a request
 * whose JSON answer becomes programmes and replaces the video rows. Picking a video makes it the
 * current programme and opens the detail, where the two play buttons write its address into the
 * panel's channel and hand that to the main view. The channel has to be set from outside first,
 * since nothing plays without it.
 */
#include "component/SNVideoList.h"

#include "component/CatalogueDialogs.h"
#include "component/VideoListStates.h"
#include "component/kit/MainView.h"
#include "platform/http/Http.h"
#include "services/ChannelServices.h"
#include "services/Config.h"
#include "util/HttpUtil.h"

#include <QUrlQuery>

namespace component {
namespace {

services::ChannelServices& channels()
{
    return services::ChannelServices::getInstance();
}

// An absent flag counts as not live. A JSON boolean is taken as it is; other kinds are compared by
// their text, so 1 and "1" are both live.
bool isLive(const json::Value* flag)
{
    if (!flag)
        return false;
    if (flag->is_boolean())
        return flag->get<bool>();
    return model::detail::readText(*flag) == "1";
}

} // namespace

SNVideoList::SNVideoList(QQuickItem* parent) : ui::Screen(parent)
{
    programVodCategoryList()->setModel(&channels().snCategoryList());
    programVodList()->setModel(&vodList_);
    message()->show(false);
    connect(programVodCategoryList(), &ui::ListControl::selectedIndexChanged, this, &SNVideoList::getChannelVodList);
    connect(programVodList(), &ui::ListControl::selectedIndexChanged, this, [this] {
        const auto chosen = vodList_.at(programVodList()->selectedIndex());
        if (!chosen)
            return;
        setCurrentState("videoDetail");
        program(chosen);
        btnPlayVod()->show(true);
        btnPlayPipVod()->show(true);
    });
    connect(btnPlayVod(), &ui::Button::clicked, this, [this] { play(false); });
    connect(btnPlayPipVod(), &ui::Button::clicked, this, [this] { play(true); });
    connect(mainFrame(), &ui::Button::clicked, this, &SNVideoList::frameTapped);
    connect(btnClose(), &ui::Button::clicked, this, [this] {
        if (kit::MainView* main = kit::mainControllerView(this))
            main->setCurrentState("default");
    });
    // The channel service's own list requests, which this panel does not make, still show here.
    connect(&channels(), &services::ChannelServices::HTTPProcessing, this, [this] {
        message()->show(true);
        message()->text(qtTrId("pleasewait"));
    });
    connect(&channels(), &services::ChannelServices::HTTPCompleted, this, [this] {
        if (channels().vodList().empty())
            message()->text(qtTrId("notavailable"));
        else
            message()->show(false);
    });
    connect(&channels(), &services::ChannelServices::HTTPError, this,
            [this] { message()->text(qtTrId("onhttperror")); });
    defineStates(videoListStates(*detailArea()));
    detailArea()->show(false);
}

void SNVideoList::completed()
{
    channels().getChannelSNCategoryList();
}

void SNVideoList::program(std::shared_ptr<model::Program> value)
{
    // The pointers are compared, not the contents, so setting the same record again emits nothing.
    // A null programme clears the name.
    if (program_ == value)
        return;
    program_ = std::move(value);
    programName()->text(program_ ? program_->program_name() : QString());
    emit programChanged();
}

void SNVideoList::getChannelVodList()
{
    const auto category = channels().snCategoryList().at(programVodCategoryList()->selectedIndex());
    QUrl url(services::Config::PARTNER_VIDEO_PATH);
    QUrlQuery query;
    // An index without a category still sends the request, with an empty channel_id.
    query.addQueryItem("channel_id", category ? category->program_category_id() : QString());
    url.setQuery(query);
    // Each answer replaces the list; the one of the latest choice is the one shown.
    if (asked_)
        asked_->abort();
    http::Reply* reply = http::Client::instance().get({url, {}});
    // Kept for the next call to abort. The QPointer turns null once the reply is destroyed, so a
    // finished request leaves no dangling pointer.
    asked_ = reply;
    connect(reply, &http::Reply::finished, this, [this](const QByteArray& body) {
        const auto answer = util::HttpUtil::responseJSON(body);
        if (!answer)
            return;
        // A body that is not JSON has left the old rows in place by now; valid JSON without a
        // "streams" array empties the list.
        QList<std::shared_ptr<model::Program>> listed;
        if (const json::Value* streams = json::member(*answer, "streams"); streams && streams->is_array())
            for (const json::Value& stream : *streams)
                listed.push_back(programOf(stream));
        // The selection is dropped before the rows change, so no index chosen in the old list
        // stays marked in the new one.
        programVodList()->selectedIndex(-1);
        vodList_.assign(listed);
    });
}

std::shared_ptr<model::Program> SNVideoList::programOf(const json::Value& stream)
{
    // A key that the stream lacks reads as empty text.
    const auto text = [&stream](const char* key) {
        const json::Value* value = json::member(stream, key);
        return value ? model::detail::readText(*value) : QString();
    };
    auto made = newRecord<model::Program>();
    made->program_id(text("stream_id"));
    made->program_name(text("title"));
    made->thumbnail(services::Config::PARTNER_VIDEO_HOST + "/preview/" + text("orig_preview") + "?");
    // With orig_url "a/b", a live stream gets the live host plus "/a/b", any other the video host
    // plus "/archived/a/b".
    made->video_url(isLive(json::member(stream, "islive"))
                        ? services::Config::PARTNER_LIVE_HOST + "/" + text("orig_url")
                        : services::Config::PARTNER_VIDEO_HOST + "/archived/" + text("orig_url"));
    return made;
}

void SNVideoList::play(bool pip)
{
    if (!channel_ || !program_)
        return;
    kit::MainView* main = kit::mainControllerView(this);
    if (!main)
        return;
    // The address is written into the shared channel record itself, so whoever else holds that
    // record sees it change.
    channel_->video_url(program_->video_url());
    if (pip)
        main->playPip(channel_, nullptr, 0, 0);
    else
        main->play(channel_, nullptr, 0, 0);
}

void SNVideoList::frameTapped()
{
    // The first tap closes an open detail, the next one leaves the panel. An empty state counts as
    // "normal".
    if (currentState() != "normal" && !currentState().isEmpty()) {
        programVodList()->selectedIndex(-1);
        setCurrentState("normal");
        return;
    }
    if (kit::MainView* main = kit::mainControllerView(this))
        main->setCurrentState("default");
}

} // namespace component
