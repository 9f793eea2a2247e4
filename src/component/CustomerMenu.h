#pragma once

#include "platform/base/ObservableList.h"
#include "platform/ui/Screen.h"

#include <QVariantMap>

namespace component {

/// The user menu: the account and settings pages the viewer can open, fewer while nobody is logged in. A choice
/// hands the page id to the controller, which opens it in the page host.
class CustomerMenu : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Control, mainFrame)
    ZELVO_CONTROL(ui::ListControl, menuList)

    explicit CustomerMenu(QQuickItem* parent = nullptr);

    /// Rebuilds the entries in the saved language, for the login state of now. The event is not used.
    Q_INVOKABLE void init(const QVariant& event = {});
    /// A tap in the frame on no named part: nothing stays selected, so the same entry can be chosen again.
    Q_INVOKABLE void frameTapped();

    /// The entries, each a map of `menu_id` and `title`.
    const base::ObservableList<QVariantMap>& menuArray() const { return menuArray_; }

protected:
    void completed() override { init(); }

private:
    void choose(int index);

    base::ObservableList<QVariantMap> menuArray_;
};

} // namespace component
