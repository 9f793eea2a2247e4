#pragma once

#include "broadcast/model/Content.h"
#include "broadcast/model/ContentCategory.h"
#include "platform/base/Instance.h"
#include "services/ServiceList.h"

#include <QObject>

namespace broadcast {

/// The broadcast store on the service API: its categories, a category's contents, one content's detail, and the
/// title and category of a broadcast that has started. Every view shows these very lists.
class ContentServices : public QObject {
    Q_OBJECT
    ZELVO_SERVICE_LIST(broadcast::ContentCategory, contentCategoryList)
    ZELVO_SERVICE_LIST(broadcast::Content, contentList)
public:
    static ContentServices& getInstance();

    /// Asks once per run; later calls answer from memory at once.
    void getContentCategoryList();
    void getContentList(int page, const QString& contentCategoryId);
    void contentDetail(const QString& contentId);
    void contentUpdate(const QString& contentId, const QString& title, const QString& contentCategoryId);

    /// The last detail answer; null until then.
    const std::shared_ptr<Content>& content() const { return content_; }

signals:
    void HTTPCategoryProcessing();
    void HTTPCategoryCompleted();
    void HTTPContentProcessing();
    void HTTPContentCompleted();
    void HTTPContentDetailProcessing();
    void HTTPContentDetailCompleted();
    void HTTPProcessing();
    void HTTPCompleted();
    void HTTPError();

private:
    friend ContentServices& base::instance<ContentServices>();
    ContentServices() = default;

    std::shared_ptr<Content> content_;
};

} // namespace broadcast
