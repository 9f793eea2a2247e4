/*
 * Shows the history list that CustomerServices keeps, turning its raw entries into row texts and
 * playback requests. init() only sends the request; the rows and the empty note follow when the
 * shared list reports a change. describe() and start() test the index before they read an entry,
 * and both use isLive() to decide which of its fields count.
 */
#include "component/account/MyActivityForm.h"

#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "services/ChannelServices.h"
#include "services/CustomerServices.h"
#include "util/StringUtil.h"

namespace component {
namespace {

using services::CustomerServices;

// Does no range check of its own; callers test holds(index) first.
QVariantMap entry(int index)
{
    return CustomerServices::getInstance().customerHistoryList().at(index).toMap();
}

/// Live channels: their alias heads the row, and they play from now.
bool isLive(const QVariantMap& entry)
{
    // A missing or non-numeric type converts to 0, so such an entry is treated as recorded
    // content.
    const int type = entry.value("channel_type_id").toInt();
    return type == 1 || type == 2;
}

} // namespace

MyActivityForm::MyActivityForm()
{
    auto& history = CustomerServices::getInstance().customerHistoryList();
    customerHistoryList()->setModel(&history);
    connect(&history, &base::ListModel::changed, this, &MyActivityForm::followList);
    // The shared list may already hold rows, and connecting alone would leave the note unset until
    // the next change.
    followList();
}

void MyActivityForm::followList()
{
    emptyNote()->show(CustomerServices::getInstance().customerHistoryList().empty());
}

void MyActivityForm::init()
{
    const auto stored = core::UserActivity::getInstance().getCustomer();
    // With no stored customer there is no id to ask for, so the list stays as it is.
    if (!stored)
        return;
    util::Params params{{"customer_id", stored->customer_id()}};
    CustomerServices::getInstance().getCustomerHistoryList(params);
}

QVariantMap MyActivityForm::describe(int index) const
{
    const auto& history = CustomerServices::getInstance().customerHistoryList();
    if (!history.holds(index))
        return {};
    const QVariantMap item = entry(index);
    // An entry of type 2 is headed by its channel alias, with the content title below; one of type
    // 3 is headed by the content title and has no second line.
    const bool live = isLive(item);
    return {{"rowNumber", QString::number(index + 1)},
            {"title", live ? item.value("channel_alias").toString() : item.value("content_title").toString()},
            {"descr", live ? item.value("content_title").toString() : QString()},
            {"descrShown", live},
            {"res", "Resolusion " + item.value("res_name").toString()},
            {"time", "Time " + item.value("start_date").toString() + " [" +
                         util::StringUtil::convertToHHMMSS(item.value("duration").toDouble()) + "]"},
            {"watchFrom", "Watch From " + item.value("mobile_id").toString()}};
}

void MyActivityForm::play(int index)
{
    start(index, false);
}

void MyActivityForm::playPip(int index)
{
    start(index, true);
}

void MyActivityForm::start(int index, bool pip)
{
    kit::MainView* view = kit::mainControllerView(this);
    if (!view || !CustomerServices::getInstance().customerHistoryList().holds(index))
        return;
    const QVariantMap item = entry(index);
    auto channel = model::make<model::Channel>();
    channel->channel_id(item.value("channel_id").toString());
    // Stays null for a live channel, which is played by its channel alone; other content is
    // identified by its content_id.
    std::shared_ptr<model::Program> program;
    if (isLive(item)) {
        channel->channel_type_id(item.value("channel_type_id").toInt());
    } else {
        channel->channel_type_id(services::ChannelServices::CHANNEL_CONTENT_TYPE_ID);
        program = model::make<model::Program>();
        program->program_id(item.value("content_id").toString());
    }
    if (pip)
        view->playPip(channel, program, 0, 0);
    else
        view->play(channel, program, 0, 0);
}

} // namespace component
