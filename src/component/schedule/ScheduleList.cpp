#include "component/schedule/ScheduleList.h"

#include "services/AppsServices.h"
#include "services/VodServices.h"

namespace component {
namespace {

services::VodServices& vod()
{
    return services::VodServices::getInstance();
}

model::RecordList<model::ScheduleType>* scheduleTypes()
{
    const auto& apps = services::AppsServices::getInstance().apps();
    return apps ? apps->scheduleTypeList() : nullptr;
}

} // namespace

ScheduleList::ScheduleList(QQuickItem* parent) : Screen(parent)
{
    showTabs();
    connect(&services::AppsServices::getInstance(), &services::AppsServices::appsChanged, this,
            &ScheduleList::showTabs);
    // New tabs start unselected, so a tap on any of them is a new selection.
    connect(scheduleTypeList(), &ui::ListControl::modelChanged, this, [this] { loadedTab_ = -1; });
    // A tap on the tab that is already selected changes no selection, so it loads nothing.
    connect(scheduleTypeList(), &ui::ListControl::chosen, this, [this](int tab) {
        if (tab != loadedTab_)
            getScheduleList(tab);
    });
    connect(schedule_list(), &ui::ListControl::selectedIndexChanged, this, &ScheduleList::showEntries);
    connect(&vod(), &services::VodServices::HTTPChannelDetailCompleted, this, &ScheduleList::followService);
    // Only the busy mark follows failures: the loads still wait for the next detail.
    connect(&vod(), &services::VodServices::HTTPError, this, [this] { loading(false); });
    followService();
}

ScheduleList::~ScheduleList()
{
    for (const auto& load : loads_)
        disconnect(load);
}

void ScheduleList::setChannel(std::shared_ptr<model::Channel> channel)
{
    if (channel == channel_)
        return;
    channel_ = std::move(channel);
    emit channelChanged();
}

void ScheduleList::setScheduleType(std::shared_ptr<model::ScheduleType> type)
{
    if (type == scheduleType_)
        return;
    scheduleType_ = std::move(type);
    emit scheduleTypeChanged();
}

void ScheduleList::getScheduleList(int scheduleTypeId)
{
    // Each load waits for the next channel detail, from whichever screen it comes.
    auto load = std::make_shared<QMetaObject::Connection>();
    *load = connect(&vod(), &services::VodServices::HTTPChannelDetailCompleted, this, [this, load] {
        disconnect(*load);
        loads_.removeOne(*load);
        loading(!loads_.empty());
        const auto& detail = vod().channel();
        if (detail && detail->scheduleList() && !detail->scheduleList()->empty())
            schedule_list()->selectedIndex(0);
    });
    loads_.push_back(*load);
    loading(true);
    vod().getVodChannelDetail({{"channel_id", channel_ ? channel_->channel_id() : QString()}});

    schedule_list()->selectedIndex(-1);
    loadedTab_ = scheduleTypeId;
    const auto* types = scheduleTypes();
    scheduleTypeList()->selectedIndex(types && types->holds(scheduleTypeId) ? scheduleTypeId : -1);
    setScheduleType(types ? types->at(scheduleTypeId) : nullptr);
}

QString ScheduleList::tabPicture(const QString& thumbnail, int height)
{
    // Until the tab is laid out its picture has no height to ask for; asking then would fetch it twice.
    return thumbnail.isEmpty() || height <= 0 ? QString() : thumbnail + "&h=" + QString::number(height);
}

void ScheduleList::showTabs()
{
    auto* types = scheduleTypes();
    scheduleTypeList()->setModel(types);
    // Without tabs the row gives its room to the lists.
    scheduleTypeList()->show(types && !types->empty());
}

void ScheduleList::followService()
{
    // The new detail goes on show before the old one, and the rows drawn from it, are let go.
    const std::shared_ptr<model::Channel> previous = std::exchange(shown_, vod().channel());
    auto* records = shown_ ? shown_->scheduleList() : nullptr;
    schedule_list()->setModel(records);
    // Without records the entries' side, and what it says, takes the whole width.
    schedule_list()->show(records && !records->empty());
    showEntries();
}

void ScheduleList::showEntries()
{
    const auto* records = shown_ ? shown_->scheduleList() : nullptr;
    const auto record = records ? records->at(schedule_list()->selectedIndex()) : nullptr;
    schedule_detail_list()->setModel(record ? record->scheduleList() : nullptr);
}

} // namespace component
