#pragma once

#include "model/Channel.h"
#include "model/Content.h"
#include "model/ProgramCategory.h"
#include "platform/base/Instance.h"
#include "services/HTTPCustomEvents.h"
#include "util/HttpUtil.h"

#include <QObject>

namespace services {

/// The channel service: the channel type ids, a channel's programmes and programme categories, a programme's
/// contents, the partner video categories, and the favourite channels of the application record.
class ChannelServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(base::ListModel* vodList READ vodListModel CONSTANT)
    Q_PROPERTY(base::ListModel* vodCategoryList READ vodCategoryListModel CONSTANT)
    Q_PROPERTY(base::ListModel* snCategoryList READ snCategoryListModel CONSTANT)
    Q_PROPERTY(base::ListModel* programContentList READ programContentListModel CONSTANT)
public:
    /// The `channel_category_id` of the favourites in the application record's categories.
    static constexpr auto FAVORITE_CATEGORY_ID = "-1";
    static constexpr int CHANNEL_LIVE = 2;
    static constexpr int CHANNEL_VOD_TYPE_ID = 3;
    static constexpr int CHANNEL_SN_TYPE_ID = 4;
    static constexpr int CHANNEL_CONTENT_TYPE_ID = 5;
    static constexpr int CHANNEL_TVOD_TYPE_ID = 6;

    static ChannelServices& getInstance();

    /// The programmes of `channel_id` in `params`, one page (`page`, `limit`) of one category, matching
    /// `searchKey`.
    void getChannelVodList(const util::Params& params, const QString& programCategoryId, const QString& searchKey);
    /// Asks only while no answer has filled the list.
    void getChannelVodCategoryList(util::Params params);
    /// The contents of a programme, numbered from 0 in `order_number`.
    void getProgramContentList(const QString& programId);
    /// Appends the partner video categories; every call appends them again.
    void getChannelSNCategoryList();

    /// Adds `channel` to the favourites category and tells the server; nothing happens when it is already there.
    /// `customerId` gives way to the stored customer's.
    void addChannelFavorite(const model::Channel& channel, const QString& customerId);
    /// Removes `channel` from the favourites and tells the server; nothing happens when it is not there.
    void removeChannelFavorite(const model::Channel& channel, const QString& customerId);

    model::RecordList<model::Program>& vodList() { return vodList_; }
    model::RecordList<model::ProgramCategory>& vodCategoryList() { return vodCategoryList_; }
    model::RecordList<model::ProgramCategory>& snCategoryList() { return snCategoryList_; }
    model::RecordList<model::Content>& programContentList() { return programContentList_; }

signals:
    void HTTPProcessing();
    void HTTPCompleted();
    void HTTPError();
    /// A favourite added, with the answer as it came.
    void http_success(const services::HTTPCustomEvents& event);

private:
    friend ChannelServices& base::instance<ChannelServices>();
    ChannelServices() = default;

    base::ListModel* vodListModel() { return &vodList_; }
    base::ListModel* vodCategoryListModel() { return &vodCategoryList_; }
    base::ListModel* snCategoryListModel() { return &snCategoryList_; }
    base::ListModel* programContentListModel() { return &programContentList_; }

    void failed(const QString& error, int status);

    model::RecordList<model::Program> vodList_;
    model::RecordList<model::ProgramCategory> vodCategoryList_;
    model::RecordList<model::ProgramCategory> snCategoryList_;
    model::RecordList<model::Content> programContentList_;
};

} // namespace services
