#include "messenger/components/IndexView.h"

#include "messenger/components/ChatMessage.h"
#include "messenger/events/ChatMessageEvent.h"
#include "messenger/proxy/local/ChatRoomProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

// The panel's tabs and lists: what each tab shows, the lists from the store and the messenger server, the unread
// counts, the invitations as they arrive, and the conversations that the rows open.

namespace messenger {
namespace {

QList<QVariantMap> rowsOf(const QString& table, const std::optional<Order>& order = {})
{
    return SqlDataManager::instance().select(table, {}, order).value_or(Rows{});
}

QList<QVariantMap> mapsOf(const QVariantList& list)
{
    QList<QVariantMap> maps;
    for (const QVariant& entry : list)
        maps << entry.toMap();
    return maps;
}

/// The runtime's default text of a date, such as "Tue Mar 03 09:07:03 GMT+0100 2026".
QString dateText(const QDateTime& time)
{
    const int offset = time.offsetFromUtc() / 60;
    const QString zone = QString("GMT%1%2%3")
                             .arg(offset < 0 ? '-' : '+')
                             .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    return QLocale::c().toString(time, "ddd MMM dd HH:mm:ss") + ' ' + zone + ' ' + time.toString("yyyy");
}

} // namespace

void IndexView::connectLists()
{
    indexTab()->setModel(&menuArray_);
    chatlist()->setModel(&listChatRoomHistory_);
    friendlist()->setModel(&listFriend_);
    friendsearchList()->setModel(&listFriendSearch_);
    requireList()->setModel(&listRequire_);
    friendaddList()->setModel(&listFriendSearch_);
    grouplist()->setModel(&listGroup_);
    memberAddList()->setModel(&listAddMembers_);

    const auto showNoFriend = [this] {
        if (currentState() == "friendList")
            nofriend_container()->show(listFriend_.empty());
    };
    connect(this, &ui::Screen::currentStateChanged, this, showNoFriend);
    connect(&listFriend_, &base::ListModel::changed, this, showNoFriend);

    connect(indexTab(), &ui::ListControl::chosen, this, &IndexView::onTAbClicked);
    connect(chatlist(), &ui::ListControl::chosen, this, &IndexView::onChatRoomClicked);
    connect(radioRequests(), &ui::Button::clicked, this, [this] {
        radioRequests()->selected(true);
        radioAddFriend()->selected(false);
        onInvitationRadioChanged();
    });
    connect(radioAddFriend(), &ui::Button::clicked, this, [this] {
        radioAddFriend()->selected(true);
        radioRequests()->selected(false);
        onInvitationRadioChanged();
    });

    auto& service = FriendGroupService::getInstance();
    connect(&service, &FriendGroupService::friendListFetched, this, [this](const QVariantList& friends) {
        assignKeepingSelection(listFriend_, friendlist(), mapsOf(friends), "account_id");
    });
    connect(&service, &FriendGroupService::groupListFetched, this, [this](const QVariantList& groups) {
        assignKeepingSelection(listGroup_, grouplist(), mapsOf(groups), "group_id");
    });
    connect(&service, &FriendGroupService::friendsFound, this,
            [this](const QVariantList& accounts) { listFriendSearch_.assign(mapsOf(accounts)); });
}

void IndexView::tabMenu()
{
    // The language pages call this after a change of language: every text of the panel follows.
    labelControls();
    if (heldConversation_)
        heldConversation_->labelControls();
    QList<QVariantMap> menu = {{{"menu_id", "public"}, {"label", qtTrId("public")}}};
    if (CHINESE_MODE)
        menu << QVariantMap{{"menu_id", "friends"}, {"label", qtTrId("addfriend")}}
             << QVariantMap{{"menu_id", "friends"}, {"label", qtTrId("require")}};
    menuArray_.assign(menu);
}

void IndexView::onTAbClicked(int index)
{
    openedChatMessageView_ = nullptr;
    switch (index) {
    case 0:
        setCurrentState("publicChat");
        break;
    case 1:
        setCurrentState("friendList");
        readFriendList();
        break;
    case 2:
        if (CHINESE_MODE) {
            setCurrentState("addfriend");
            fetchAddFriend();
        } else {
            setCurrentState("groupList");
            readGroupList();
        }
        break;
    case 3:
        setCurrentState(CHINESE_MODE ? "require" : "invitation");
        break;
    default:
        break;
    }
}

void IndexView::onInvitationRadioChanged()
{
    const bool requests = radioRequests()->selected();
    requireList()->show(requests);
    friendaddList()->show(!requests);
    textFrame()->show(!requests);
}

void IndexView::assignKeepingSelection(base::ObservableList<QVariantMap>& list, ui::ListControl* control,
                                       QList<QVariantMap> rows, const QString& key)
{
    const QString selected = list.at(control->selectedIndex()).value(key).toString();
    list.assign(std::move(rows));
    int index = -1;
    for (int row = 0; !selected.isEmpty() && row < list.size(); ++row)
        if (list.at(row).value(key).toString() == selected) {
            index = row;
            break;
        }
    control->selectedIndex(index);
}

void IndexView::readFriendList()
{
    assignKeepingSelection(listFriend_, friendlist(), rowsOf(FriendProxy::TABLE, FriendProxy::ORDER), "account_id");
}

void IndexView::readGroupList()
{
    assignKeepingSelection(listGroup_, grouplist(), rowsOf(GroupProxy::TABLE, GroupProxy::ORDER), "group_id");
}

void IndexView::refreshInvitation()
{
    assignKeepingSelection(listRequire_, requireList(), rowsOf(InvitationProxy::TABLE), "invitation_id");
}

void IndexView::refreshChatRoomHistory()
{
    const QList<QVariantMap> rooms = rowsOf(ChatRoomProxy::TABLE);
    if (!rooms.isEmpty())
        listChatRoomHistory_.assign(rooms);
}

void IndexView::fetchFriendList()
{
    FriendGroupService::getInstance().fetchFriendList();
}

void IndexView::fetchGroupList()
{
    FriendGroupService::getInstance().fetchGroupList();
}

int IndexView::unreadCount(const QVariantMap& row) const
{
    // The store gives a number and the server's lists may give a text; a fraction or a word shows no badge.
    bool number = false;
    const double count = row.value("count_unread").toString().trimmed().toDouble(&number);
    return number && count > 0 && count <= std::numeric_limits<int>::max() && count == std::floor(count)
               ? static_cast<int>(count)
               : 0;
}

void IndexView::onNewMessage(const ChatMessageEvent& event)
{
    if (event.accountID.isEmpty())
        return;
    const bool open = openedChatMessageView_ && openedChatMessageView_->accountOrGroup_id() == event.accountID;
    if (open)
        return;
    // The friend or the group counts one more unread message, which moves it up its list.
    const auto countUnread = [now = dateText(QDateTime::currentDateTime())](auto& record) {
        record.set_last_chat_time(now);
        record.set_count_unread(record.count_unread() + 1);
        record.save();
    };
    if (event.isGroupChat) {
        GroupProxy group;
        if (!group.selectByGroupID(event.accountID))
            return;
        countUnread(group);
        readGroupList();
    } else {
        FriendProxy friendRow;
        if (!friendRow.selectFriendFromAccountID(event.accountID))
            return;
        countUnread(friendRow);
        readFriendList();
    }
}

void IndexView::onInvitation(const MirunPresenceEvent& event, bool group)
{
    auto& service = FriendGroupService::getInstance();
    if (group ? service.storeGroupInvitation(event) : service.storeFriendInvitation(event))
        refreshInvitation();
}

void IndexView::openChatMessageView(const QString& id, const QString& room, const QString& name, bool isGroup,
                                    const QString& thumb)
{
    if (isGroup) {
        GroupProxy group;
        if (group.selectByGroupID(id)) {
            group.set_count_unread(0);
            group.save();
        }
    } else {
        FriendProxy friendRow;
        if (friendRow.selectFriendFromAccountID(id)) {
            friendRow.set_count_unread(0);
            friendRow.save();
        }
    }
    setCurrentState("chatMessage");
    if (heldConversation_)
        heldConversation_->deleteLater();
    auto* conversation = new ChatMessage;
    conversation->setParent(this);
    conversation->setChatRoomData(id, room, name, isGroup, thumb);
    heldConversation_ = conversation;
    openedChatMessageView_ = conversation;
    emit conversationChanged();
}

void IndexView::closeChat()
{
    setCurrentState(lastState_);
    if (heldConversation_)
        heldConversation_->deleteLater();
    heldConversation_ = nullptr;
    openedChatMessageView_ = nullptr;
    emit conversationChanged();
}

void IndexView::onFriendlistClicked()
{
    const QVariantMap row = listFriend_.at(friendlist()->selectedIndex());
    if (row.isEmpty())
        return;
    lastState_ = "friendList";
    openChatMessageView(row.value("account_id").toString(), row.value("account_service_name").toString(),
                        row.value("full_name").toString(), false,
                        row.value("path").toString() + row.value("thumb").toString());
}

void IndexView::onGroupChatClicked()
{
    const QVariantMap row = listGroup_.at(grouplist()->selectedIndex());
    if (row.isEmpty())
        return;
    lastState_ = "groupList";
    openChatMessageView(row.value("group_id").toString(), row.value("account_service_name").toString(),
                        row.value("group_title").toString(), true, {});
}

void IndexView::onChatRoomClicked(int index)
{
    const QVariantMap row = listChatRoomHistory_.at(index);
    openChatMessageView(row.value("chat_room_account_id").toString(), row.value("chat_room_id").toString(),
                        row.value("chat_room_name").toString(), row.value("chat_is_group").toString() == "true",
                        row.value("chat_room_thumb").toString());
}

} // namespace messenger
