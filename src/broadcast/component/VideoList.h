#pragma once

#include "broadcast/model/Content.h"
#include "platform/ui/Screen.h"

namespace broadcast {

/// The catalogue of broadcasts: the store's categories as tabs and the contents of the chosen one.
class VideoList : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, contentCategoryList)
    ZELVO_CONTROL(ui::ListControl, contentList)
    ZELVO_CONTROL(ui::Label, message)

    VideoList();

    /// The play picture of a row.
    Q_INVOKABLE void play(int index);
    /// Up to five tabs share the row; more take a quarter of it less 10 pixels each.
    Q_INVOKABLE double tabWidth(double rowWidth) const;
    /// A row's picture: the content's own at 140 pixels, or the packaged one.
    Q_INVOKABLE QString thumbnailOf(broadcast::Content* content) const;
    /// A row's status line: when a live broadcast began, or how long a recording lasts.
    Q_INVOKABLE QString statusOf(broadcast::Content* content) const;

protected:
    void completed() override;

private:
    void loadSelected();

    QMetaObject::Connection categoriesWaiting_;
    QMetaObject::Connection contentsWaiting_;
    /// The tab whose contents were asked last.
    int loadedTab_ = -1;
};

} // namespace broadcast
