#pragma once

#include "platform/base/ObservableList.h"
#include "platform/ui/Screen.h"

#include <QVariantMap>

namespace broadcast {

/// The friends from which calls are placed: three tabs that all load the call service's friend list, the list, and
/// a message while it loads or when it is empty.
class FriendList : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, tabList)
    ZELVO_CONTROL(ui::ListControl, friendList)
    ZELVO_CONTROL(ui::Label, message)

    FriendList();

    /// The call control of a row: calls that friend.
    Q_INVOKABLE void videoCall(int index);
    /// A tab is a third of the tab row.
    Q_INVOKABLE double tabWidth(double rowWidth) const { return rowWidth / 3; }

protected:
    void completed() override;

private:
    void load();

    base::ObservableList<QVariantMap> tabs_;
    QMetaObject::Connection waiting_;
};

} // namespace broadcast
