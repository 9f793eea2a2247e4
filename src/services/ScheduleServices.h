#pragma once

#include "model/Schedule.h"
#include "platform/base/Instance.h"
#include "util/HttpUtil.h"

#include <QObject>

namespace services {

/// The schedule service: today's schedule and the recording of an entry.
class ScheduleServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(base::ListModel* scheduleList READ scheduleListModel CONSTANT)
public:
    static ScheduleServices& getInstance();

    void getScheduleList(util::Params params);
    /// Asks the server to record `entry`; the answer is not read. `customerId` gives way to the stored customer's.
    void record(const model::Schedule& entry, const QString& customerId);

    model::RecordList<model::Schedule>& scheduleList() { return scheduleList_; }

signals:
    void HTTPProcessing();
    void HTTPCompleted();
    void HTTPError();

private:
    friend ScheduleServices& base::instance<ScheduleServices>();
    ScheduleServices() = default;

    base::ListModel* scheduleListModel() { return &scheduleList_; }

    model::RecordList<model::Schedule> scheduleList_;
};

} // namespace services
