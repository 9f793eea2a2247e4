/*
 * Fetches today's schedule into one list that lives as long as the service, and asks the server to
 * record an entry.
 */
#include "services/ScheduleServices.h"

#include "services/Config.h"
#include "services/ServiceRequest.h"

namespace services {

ScheduleServices& ScheduleServices::getInstance()
{
    return base::instance<ScheduleServices>();
}

void ScheduleServices::getScheduleList(util::Params params)
{
    sendServiceRequest(this, Config::BASE_PATH + "schedule/today", params, [this](const json::Value& answer) {
        // Refills the same list object, because the scheduleList property is constant and has no
        // signal to announce another one.
        scheduleList_.assign(model::RecordList<model::Schedule>::build(json::member(answer, "schedule_list")));
        emit HTTPCompleted();
    });
    emit HTTPProcessing();
}

void ScheduleServices::record(const model::Schedule& entry, const QString& customerId)
{
    util::Params params{
        {"schedule_id", entry.schedule_id()}, {"channel_id", entry.channel_id()}, {"customer_id", customerId}};
    // Goes past sendServiceRequest: only a failure is connected, so success emits nothing, and
    // HTTPProcessing does not announce the request.
    http::Reply* reply = util::HttpUtil::sendHttpRequest(Config::BASE_PATH + "schedule/record", params);
    connect(reply, &http::Reply::failed, this, [this](const QString& error, int status) {
        emit HTTPError();
        qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
    });
}

} // namespace services
