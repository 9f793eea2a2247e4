/*
 * Sends the start request and keeps what its answer says. auth() emits HTTPProcessing once the
 * request is handed over; the answer goes through apply(), which builds a new record, while a
 * failure leaves the held record as it was and emits HTTPError.
 */
#include "services/AppsServices.h"

#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace services {

AppsServices& AppsServices::getInstance()
{
    return base::instance<AppsServices>();
}

void AppsServices::auth(util::Params params)
{
    sendServiceRequest(
        this, Config::GLOBAL_PATH + "apps/auth", params, [this](const json::Value& answer) { apply(answer); },
        [this](const QString& error, int status) {
            emit HTTPError();
            qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
        });
    emit HTTPProcessing();
}

void AppsServices::apply(const json::Value& answer)
{
    qCDebug(debugLog).noquote() << loggable(answer);

    // Only status 1 fills in the lists, but the record replaces the old one and HTTPCompleted
    // follows for other statuses too, so listeners have to look at status().
    auto apps = model::make<model::Apps>(&answer);
    if (apps->status() == 1) {
        QList<std::shared_ptr<model::ChannelCategory>> categories;
        const json::Value* categoryList = json::member(answer, "category_list");
        for (const auto& category : model::RecordList<model::ChannelCategory>::build(categoryList)) {
            // Categories without the tab menu flag are left out of the record, and their channels
            // cannot become the default either.
            if (category->show_tab_menu() != 1)
                continue;
            // Channels without an id are passed over: with the ids "", "7" and "9" the second
            // channel becomes the default.
            if (!defChannel_) {
                for (const auto& channel : *category->channelList()) {
                    if (!channel->channel_id().isEmpty()) {
                        defChannel_ = model::copy(*channel);
                        qCDebug(debugLog).noquote() << "Default Channel : " + defChannel_->alias();
                        break;
                    }
                }
            }
            categories.push_back(category);
        }
        using ScheduleTypes = model::RecordList<model::ScheduleType>;
        apps->scheduleTypeList(
            std::make_shared<ScheduleTypes>(ScheduleTypes::build(json::member(answer, "schedule_type_list"))));
        apps->channelCategoryList(std::make_shared<model::RecordList<model::ChannelCategory>>(categories));
        QStringList features;
        if (const json::Value* featureList = json::member(answer, "feature_list");
            featureList && featureList->is_array())
            for (const json::Value& feature : *featureList)
                if (const json::Value* id = json::member(feature, "feature_id"))
                    features.push_back(model::detail::readText(*id));
        apps->featureList(features);
    }
    // Stored before the signals, so a slot that calls apps() already gets the new record.
    apps_ = std::move(apps);
    emit appsChanged();
    emit HTTPCompleted();
}

} // namespace services
