/*
 * Shows the call service's friend list and asks for it again whenever another tab is selected. The
 * constructor ties the list control to the service's current list and ties it again when the
 * service replaces that list, while completed() fills the tabs. load() shows a waiting message and
 * sends the request; the service's completion signal then hides the message or reports an empty
 * list. The selected tab isn't read, so all three send the same request.
 */
#include "broadcast/component/FriendList.h"

#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/services/TelephonyServices.h"

namespace broadcast {

FriendList::FriendList()
{
    message()->show(false);
    friendList()->setModel(TelephonyServices::getInstance().friendList().get());
    connect(&TelephonyServices::getInstance(), &TelephonyServices::friendListChanged, this,
            [this] { friendList()->setModel(TelephonyServices::getInstance().friendList().get()); });
    tabList()->setModel(&tabs_);
    connect(tabList(), &ui::ListControl::selectedIndexChanged, this, &FriendList::load);
}

void FriendList::completed()
{
    tabs_.assign({QVariantMap{{"menu_id", "friend"}, {"title", "Friend"}},
                  QVariantMap{{"menu_id", "group"}, {"title", "Group"}},
                  QVariantMap{{"menu_id", "profile"}, {"title", "Profile"}}});
}

void FriendList::load()
{
    message()->show(true);
    message()->text("Please Wait...");
    auto& telephony = TelephonyServices::getInstance();
    // A quick second tab change would otherwise leave two handlers connected, with waiting_ able
    // to drop only the newer one.
    disconnect(waiting_);
    waiting_ = connect(&telephony, &TelephonyServices::HTTPFriendCompleted, this, [this, &telephony] {
        disconnect(waiting_);
        if (!telephony.friendList()->empty()) {
            message()->show(false);
            message()->text("");
        } else {
            message()->text("Friend [0]");
        }
    });
    telephony.getFriendList(1);
}

void FriendList::videoCall(int index)
{
    const auto entry = TelephonyServices::getInstance().friendList()->at(index);
    auto* view = qobject_cast<BroadcastControllerView*>(parentScreen());
    if (entry && view && view->controller())
        view->controller()->videoCall(*model::copy(*entry));
}

} // namespace broadcast
