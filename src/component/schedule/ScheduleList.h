#pragma once

#include "model/Channel.h"
#include "model/ScheduleType.h"
#include "platform/ui/Screen.h"

#include <memory>

namespace component {

/// The schedule of one channel: the schedule types of the application record as tabs, the channel's schedule
/// records as the video-on-demand service's channel detail gives them, and the entries of the chosen record.
/// It only lists. The lists follow the service's channel detail, whichever screen asked for it.
class ScheduleList : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* channel READ channelObject NOTIFY channelChanged)
    /// The name of `channel`, for the heading; "" when it has none.
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelChanged)
    Q_PROPERTY(QObject* scheduleType READ scheduleTypeObject NOTIFY scheduleTypeChanged)
    /// While a load is out.
    ZELVO_PROPERTY(bool, loading, false)
public:
    ZELVO_CONTROL(ui::ListControl, scheduleTypeList)
    ZELVO_CONTROL(ui::ListControl, schedule_list)
    ZELVO_CONTROL(ui::ListControl, schedule_detail_list)

    explicit ScheduleList(QQuickItem* parent = nullptr);
    ~ScheduleList() override;

    const std::shared_ptr<model::Channel>& channel() const { return channel_; }
    QString channelName() const { return channel_ ? channel_->channel_name() : QString(); }
    void setChannel(std::shared_ptr<model::Channel> channel);
    const std::shared_ptr<model::ScheduleType>& scheduleType() const { return scheduleType_; }
    void setScheduleType(std::shared_ptr<model::ScheduleType> type);

    /// Loads the schedule of `channel` and selects the tab at `scheduleTypeId`, a position in the tab list.
    Q_INVOKABLE void getScheduleList(int scheduleTypeId);

    /// The address of a tab's picture at `height` pixels; "" for none, and while the tab has no height.
    Q_INVOKABLE static QString tabPicture(const QString& thumbnail, int height);

signals:
    void channelChanged();
    void scheduleTypeChanged();

private:
    QObject* channelObject() const { return channel_.get(); }
    QObject* scheduleTypeObject() const { return scheduleType_.get(); }
    void showTabs();
    void followService();
    void showEntries();

    std::shared_ptr<model::Channel> channel_;
    std::shared_ptr<model::ScheduleType> scheduleType_;
    /// The channel detail on show, kept while its rows are.
    std::shared_ptr<model::Channel> shown_;
    QList<QMetaObject::Connection> loads_;
    /// The tab position of the last load.
    int loadedTab_ = -1;
};

} // namespace component
