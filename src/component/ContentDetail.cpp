/*
 * Shows the details of the current content beside its playlist. A new content goes through
 * setContent, which refills the labels before it signals the change; without a content the labels
 * are blank.
 */
#include "component/ContentDetail.h"

#include "component/ContentFacts.h"

#include <QTime>

namespace component {

ContentDetail::ContentDetail(QQuickItem* parent) : Screen(parent)
{
    showContent();
}

void ContentDetail::setPlayList(std::shared_ptr<PlayList> playList)
{
    playList_ = std::move(playList);
    productList()->setModel(playList_.get());
}

void ContentDetail::setPlayListIdx(int index)
{
    if (index == playListIdx_)
        return;
    playListIdx_ = index;
    emit playListIdxChanged();
}

void ContentDetail::setContent(std::shared_ptr<model::Content> content)
{
    if (content == content_)
        return;
    content_ = std::move(content);
    showContent();
    emit contentChanged();
}

QString ContentDetail::durationText(int seconds)
{
    // A length of zero or less gives an empty text, which contentFacts then leaves out together
    // with its separator.
    if (seconds <= 0)
        return {};
    // Hours appear from 3600 seconds on: 3725 gives "1:02:05", while 125 gives "2:05".
    const QString pattern = seconds >= 3600 ? "H:mm:ss" : "m:ss";
    return QTime(0, 0).addSecs(seconds % 86400).toString(pattern);
}

void ContentDetail::showContent()
{
    lblTitle()->text(content_ ? content_->title() : QString());
    lblInfo()->text(content_ ? contentFacts(content_->prod_year(), durationText(content_->video_duration()))
                             : QString());
    lblDescription()->text(content_ ? content_->description() : QString());
}

} // namespace component
