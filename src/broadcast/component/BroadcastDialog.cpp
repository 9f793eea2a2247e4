/*
 * Collects a title and a category and hands them back through close(): cancel closes with false, a
 * valid confirm with true and a map of the fields. A failed check leaves the dialog open with a
 * message. Activating the category field opens the list, and a selection there fills the field and
 * hides the list.
 */
#include "broadcast/component/BroadcastDialog.h"

#include "broadcast/services/ContentServices.h"
#include "util/StringUtil.h"

namespace broadcast {

BroadcastDialog::BroadcastDialog(QObject* owner) : ui::Popup(owner)
{
    videoTitle()->prompt("Video title");
    category_name()->prompt("Choose a category");
    playPreview()->label("Watch it while it goes out");
    btnCancel()->label("Cancel");
    btnConfirm()->label("Start");
    contentCategoryList()->show(false);
    contentCategoryList()->setModel(ContentServices::getInstance().contentCategoryList().get());
    connect(category_name(), &ui::TextField::activated, this, [this] { contentCategoryList()->show(true); });
    connect(contentCategoryList(), &ui::ListControl::selectedIndexChanged, this, [this] {
        // An index with no category behind it yields null; the field and the open list then stay
        // as they are.
        if (const auto chosen =
                ContentServices::getInstance().contentCategoryList()->at(contentCategoryList()->selectedIndex())) {
            category_name()->text(chosen->category_name());
            contentCategoryList()->show(false);
        }
    });
    connect(btnCancel(), &ui::Button::clicked, this, [this] { close(false); });
    connect(btnConfirm(), &ui::Button::clicked, this, &BroadcastDialog::confirm);
}

void BroadcastDialog::open(QQuickItem* owner, bool modal)
{
    ContentServices::getInstance().getContentCategoryList();
    ui::Popup::open(owner, modal);
}

void BroadcastDialog::confirm()
{
    // Trimming serves the check only: a title of three spaces is refused, while " News " goes out
    // with its spaces.
    if (util::StringUtil::trim(videoTitle()->text()).isEmpty()) {
        message()->text("Video Title is mandatory");
        return;
    }
    const auto chosen =
        ContentServices::getInstance().contentCategoryList()->at(contentCategoryList()->selectedIndex());
    // The list's selection decides, not the field's text, since the id comes from the chosen
    // entry.
    if (contentCategoryList()->selectedIndex() < 0 || !chosen) {
        message()->text("Category is mandatory");
        return;
    }
    close(true, QVariantMap{{"videoTitle", videoTitle()->text()},
                            {"contentCategoryId", chosen->content_category_id()},
                            {"playPreview", playPreview()->checked()}});
}

} // namespace broadcast
