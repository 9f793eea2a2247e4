#pragma once

#include "model/Channel.h"
#include "model/ChannelCategory.h"
#include "model/Comment.h"
#include "model/Content.h"
#include "model/ContentCategory.h"
#include "model/ContentRelated.h"
#include "platform/base/Instance.h"
#include "services/PageTrack.h"
#include "services/ServiceList.h"
#include "services/ServiceRequest.h"
#include "util/HttpUtil.h"

#include <QObject>

#include <optional>

namespace services {

/// The video-on-demand service: the category menu, the paged content grid and its searches, the details of a
/// content, a related item and a channel, likes, comments and the comment list.
///
/// Records are shared with the screens, not copied: the counts that a like or a comment writes into the content
/// record reach the page that shows it. Two pages may show two contents at once (the catalogue's and the one beside
/// the video), so a like or a comment writes into the record of the page that sent it, and every answer is
/// signalled under its request's number (`answering`), for the page that asked to take it. A like or comment that
/// the server refuses changes no count and ends with `HTTPRefused` instead of `HTTPCompleted`.
class VodServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* channel READ channelObject NOTIFY channelChanged)
    ZELVO_SERVICE_LIST(model::ChannelCategory, channelCategoryList)
    ZELVO_SERVICE_LIST(model::Channel, channelList)
    ZELVO_SERVICE_LIST(model::ContentCategory, contentCategoryList)
    ZELVO_SERVICE_LIST(model::Content, vodList)
    ZELVO_SERVICE_LIST(model::Content, searchVodResult)
    ZELVO_SERVICE_LIST(model::Content, contentList)
    ZELVO_SERVICE_LIST(model::Comment, commentList)
    ZELVO_SERVICE_LIST(model::Content, searchResultList)
public:
    /// Made at the first call, which asks for the category menu at once.
    static VodServices& getInstance();

    /// The category menu, asked for only while it holds no category.
    void getChannelCategoryList();
    /// One page of the grid: `page` 0 starts the list anew, any other page adds to it. Without a parameter set
    /// the request goes out and its answer is dropped.
    /// A page of a list asked before the latest first page is dropped: it belongs to a list no longer shown.
    quint64 getContentVodList(const std::optional<util::Params>& params);
    /// A search by `search_key`, `genre_id` or `crew_id`; its answer replaces the results whatever the page.
    quint64 searchContentVodList(util::Params params);
    /// Asked for only while the list is empty.
    void getChannelVodList();
    void getProgramCategoryList(util::Params params);
    void getVodList(util::Params params);
    void searchVodList(util::Params params);
    /// The channel with its schedule, from a fixed address on the global server's host.
    quint64 getVodChannelDetail(util::Params params);
    quint64 getVodContentDetail(util::Params params);
    quint64 getContentRelatedDetail(util::Params params);
    /// `like` 1 likes, -1 unlikes the content of `content_id`. The counts go into `shown`, the record of the page
    /// that asks; without one into `content`, while that still names the content, and else the answer is dropped.
    quint64 vodLike(util::Params params, std::shared_ptr<model::Content> shown = nullptr);
    quint64 vodComment(util::Params params, std::shared_ptr<model::Content> shown = nullptr);
    /// Every answer fills `commentList` and is signalled, so that each page that asked reads its own.
    quint64 getCommentList(util::Params params);

    /// The fixed address of the channel detail.
    static QString channelDetailAddress();

    const std::shared_ptr<model::Content>& content() const { return content_; }
    void content(std::shared_ptr<model::Content> value) { content_ = std::move(value); }
    const std::shared_ptr<model::Channel>& channel() const { return channel_; }
    const std::shared_ptr<model::ContentRelated>& contentRelated() const { return contentRelated_; }
    /// The last grid or search answer's "filter", sent back for the next page.
    const std::optional<json::Value>& filter() const { return filter_; }
    /// The number of the request whose answer or failure is being signalled; the operations above give theirs.
    quint64 answering() const { return track_.answering(); }
    /// Of the last like or comment answer: 0 when it was refused, else 1; and the server's `message`.
    int rcode() const { return rcode_; }
    const QString& message() const { return message_; }

signals:
    void HTTPProcessing();
    void HTTPCompleted();
    void HTTPError();
    void HTTPContentListCompleted();
    void HTTPChannelDetailCompleted();
    void HTTPContentDetailCompleted();
    /// A like or comment that the server refused.
    void HTTPRefused();
    void channelChanged();

private:
    friend VodServices& base::instance<VodServices>();
    VodServices();

    QObject* channelObject() const { return channel_.get(); }

    quint64 send(const QString& path, util::Params& params, std::function<void(const json::Value&)> apply,
                 bool logged = true);
    void keepFilter(const json::Value& answer);
    /// Whether the server refused a like or a comment; keeps its code and message either way.
    bool refused(const json::Value& answer);
    /// Where an answer about the content that `params` named writes its counts: `shown`, else `content` while it
    /// still names that content.
    std::shared_ptr<model::Content> contentOf(const util::Params& params,
                                              const std::shared_ptr<model::Content>& shown) const;

    std::shared_ptr<model::Content> content_;
    std::shared_ptr<model::Channel> channel_;
    std::shared_ptr<model::ContentRelated> contentRelated_;
    std::optional<json::Value> filter_;
    int rcode_ = 0;
    QString message_;
    PageTrack pages_;
    RequestTrack track_;
};

} // namespace services
