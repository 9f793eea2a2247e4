/*
 * Loads the categories once the screen is complete, then the contents of the selected category,
 * and shapes the rows and tabs for display. Both lists belong to the shared ContentServices; this
 * class holds the pending waits and the tab asked for last. Each request is preceded by connecting
 * a handler that drops itself at the first answer. The contents can't be asked for before the
 * categories are there, as the request needs a category id.
 */
#include "broadcast/component/VideoList.h"

#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/services/ContentServices.h"

namespace broadcast {

VideoList::VideoList()
{
    auto& contents = ContentServices::getInstance();
    contentCategoryList()->setModel(contents.contentCategoryList().get());
    contentList()->setModel(contents.contentList().get());
    message()->show(false);
    // A tap on the tab on show changes no selection and asks nothing.
    connect(contentCategoryList(), &ui::ListControl::chosen, this, [this](int index) {
        if (index != loadedTab_)
            loadSelected();
    });
}

void VideoList::completed()
{
    auto& contents = ContentServices::getInstance();
    categoriesWaiting_ = connect(&contents, &ContentServices::HTTPCategoryCompleted, this, [this, &contents] {
        disconnect(categoriesWaiting_);
        if (!contents.contentCategoryList()->empty()) {
            // A tab that is already selected is kept; otherwise the first one is taken.
            if (contentCategoryList()->selectedIndex() < 0)
                contentCategoryList()->selectedIndex(0);
            loadSelected();
        }
    });
    contents.getContentCategoryList();
}

void VideoList::loadSelected()
{
    auto& contents = ContentServices::getInstance();
    // With nothing selected the index is negative, and the first category is used.
    const int tab = std::max(0, contentCategoryList()->selectedIndex());
    const auto category = contents.contentCategoryList()->at(tab);
    if (!category)
        return;
    // Recorded only once the category is found, so a tab that couldn't be loaded can still be
    // tapped again.
    loadedTab_ = tab;
    message()->show(true);
    message()->text("Please Wait...");
    // Changing tabs before the answer arrives replaces the older wait, which keeps a single
    // handler connected.
    disconnect(contentsWaiting_);
    contentsWaiting_ = connect(&contents, &ContentServices::HTTPContentCompleted, this, [this, &contents] {
        disconnect(contentsWaiting_);
        if (!contents.contentList()->empty()) {
            message()->show(false);
            message()->text("");
        } else {
            message()->text("Video [0]");
        }
    });
    contents.getContentList(1, category->content_category_id());
}

void VideoList::play(int index)
{
    const auto content = ContentServices::getInstance().contentList()->at(index);
    auto* view = qobject_cast<BroadcastControllerView*>(parentScreen());
    if (content && view && view->controller())
        view->controller()->play(content->content_id());
}

double VideoList::tabWidth(double rowWidth) const
{
    const int count = ContentServices::getInstance().contentCategoryList()->size();
    // Before the categories arrive the count is 0, and the division below needs at least one.
    if (count <= 0)
        return rowWidth;
    // In a row of 400, five tabs get 80 each. Six get 400 / 4 - 10 = 90 each, 540 together, which
    // is wider than the row.
    return count <= 5 ? rowWidth / count : rowWidth / 4 - 10;
}

QString VideoList::thumbnailOf(Content* content) const
{
    if (!content || content->thumbnail().isEmpty())
        return "qrc:/zelvo/assets/apps48.png";
    // The width is appended with "&", so the thumbnail address has to carry a query already.
    return content->thumbnail() + "&w=140";
}

QString VideoList::statusOf(Content* content) const
{
    if (!content)
        return {};
    if (content->status() == 1)
        return content->status_name() + " " + content->created_time_text();
    return "Duration : " + content->video_duration();
}

} // namespace broadcast
