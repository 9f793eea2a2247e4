/*
 * Shows one VOD channel and starts its plays in the main view. init() takes the channel's id,
 * enters the busy state and sends the request; the answer is read from the shared VOD service and
 * passed to content(), which fills the category list and today's schedule. play() works from the
 * id that init() kept, not from the loaded record. Back goes through the browser when there is
 * one, and otherwise out through the leave signal.
 */
#include "component/VodChannelViewDetail.h"

#include "component/CatalogueDialogs.h"
#include "component/VodView.h"
#include "component/kit/MainView.h"
#include "services/VodServices.h"

namespace component {
namespace {

services::VodServices& vod()
{
    return services::VodServices::getInstance();
}

} // namespace

VodChannelViewDetail::VodChannelViewDetail(QQuickItem* parent) : ui::Screen(parent)
{
    clickSound_.setOn(true);
    // The list is bound to today_ once; content() afterwards replaces only the items in it.
    scheduleList()->setModel(&today_);
    progressIndicator()->show(false);
    channelMessage()->show(false);
    btnPlay()->label(qtTrId("playnow"));
    connect(btnPlay(), &ui::Button::clicked, this, [this] { play(false); });
    connect(btnPlayPip(), &ui::Button::clicked, this, [this] { play(true); });
    connect(btnBack(), &ui::Button::clicked, this, [this] {
        if (VodView* browser = parentView())
            browser->gotoPrevState();
        else
            emit leave();
    });
    defineStates({
        {"default"},
        {"busyState", {{progressIndicator(), "visible", true}, {progressIndicator(), "includeInLayout", true}}},
    });
}

VodView* VodChannelViewDetail::parentView() const
{
    return qobject_cast<VodView*>(parentScreen());
}

void VodChannelViewDetail::content(std::shared_ptr<model::Channel> value)
{
    if (content_ == value)
        return;
    content_ = std::move(value);
    tvodList()->setModel(content_ ? content_->programCategoryList() : nullptr);
    // A selection kept from before would point at a row of the previous channel.
    tvodList()->selectedIndex(-1);
    scheduleList()->selectedIndex(-1);
    // The schedule holds a record per day, each with that day's entries: the first is today.
    const auto days = content_ ? content_->scheduleList() : nullptr;
    const auto first = days && !days->empty() ? days->at(0) : nullptr;
    today_.assign(first && first->scheduleList() ? first->scheduleList()->items()
                                                 : QList<std::shared_ptr<model::Schedule>>());
    emit contentChanged();
}

void VodChannelViewDetail::init(const std::shared_ptr<model::Content>& value)
{
    if (!value)
        return;
    setCurrentState("default");
    setCurrentState("busyState");
    channelMessage()->show(false);
    // Kept before the answer arrives, so that play() has an id while the details load and also
    // after they fail.
    _channelId = value->content_id();
    detail_.begin(vod().getVodChannelDetail({{"channel_id", _channelId}}))
        .on(&vod(), &services::VodServices::HTTPChannelDetailCompleted,
            [this] {
                content(vod().channel());
                setCurrentState("default");
            })
        .on(&vod(), &services::VodServices::HTTPError, [this] {
            setCurrentState("default");
            channelMessage()->text(qtTrId("httprequesterror"));
            channelMessage()->show(true);
        });
}

void VodChannelViewDetail::play(bool pip)
{
    if (!loggedInOrAsked(*this))
        return;
    kit::MainView* main = kit::mainControllerView(this);
    if (!main)
        return;
    auto channel = newRecord<model::Channel>();
    channel->channel_id(_channelId);
    if (pip)
        main->playPip(channel, nullptr, 0, 0);
    else
        main->play(channel, nullptr, 0, 0);
    main->setCurrentState("default");
}

QString VodChannelViewDetail::minutesText(int seconds)
{
    // Rounded, not cut: 2520 seconds give "42 min", 90 give "2 min" (1.5 rounds up) and 29 give "0
    // min".
    return QStringLiteral("%1 min").arg(qRound(seconds / 60.0));
}

} // namespace component
