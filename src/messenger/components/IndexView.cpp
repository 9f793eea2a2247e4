#include "messenger/components/IndexView.h"

#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboard.h"
#include "component/kit/VirtualKeyboardEvent.h"
#include "core/UserActivity.h"
#include "messenger/components/AlertDialog.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/events/ChatMessageEvent.h"
#include "messenger/manager/ConnectionManager.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/proxy/local/ChatRoomProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "messenger/utils/FunctionHelper.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickWindow>
#include <QTimeZone>

#include <cmath>
#include <limits>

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

IndexView::IndexView(QQuickItem* parent) : Screen(parent)
{
    indexTab()->setModel(&menuArray_);
    chatlist()->setModel(&listChatRoomHistory_);
    friendlist()->setModel(&listFriend_);
    friendsearchList()->setModel(&listFriendSearch_);
    requireList()->setModel(&listRequire_);
    friendaddList()->setModel(&listFriendSearch_);
    grouplist()->setModel(&listGroup_);
    memberAddList()->setModel(&listAddMembers_);

    for (ui::Control* content : std::initializer_list<ui::Control*>{
             publicChatPlace(), chatMessageViewContainer(), chatlist(), friendlist(), nofriend_container(),
             friendsearchList(), invitationRadioGroup(), requireList(), friendaddList(), textFrame(), requireNote(),
             groupFrame(), groupForm(), btnGotoInvite(), memberFrame()})
        content->show(false);
    reconnectContainer()->show(false);
    // Until a messenger login fails and says why.
    reconnect_message()->text(qtTrId("messenger_signedout"));
    radioRequests()->selected(true);
    radioRequests()->label(qtTrId("messenger_requests"));
    radioAddFriend()->label(qtTrId("addfriend"));
    textInput_username()->prompt(qtTrId("messenger_search_prompt"));
    group_title()->prompt(qtTrId("messenger_group_title"));
    group_desc()->prompt(qtTrId("messenger_group_desc"));
    nofriend_container()->text(qtTrId("messenger_nofriend"));
    requireNote()->text(qtTrId("messenger_nofriend"));
    btnCreateGroup()->label(qtTrId("messenger_creategroup"));
    btnGroupBack()->label(qtTrId("messenger_back"));
    btnMemberBack()->label(qtTrId("messenger_back"));
    btnGotoInvite()->label(qtTrId("messenger_invitemembers"));
    btnInviteMembers()->label(qtTrId("messenger_invite"));
    btnSearch()->label(qtTrId("messenger_search"));

    const auto shown = [](ui::Control* control) {
        return QList<ui::Set>{{control, "visible", true}, {control, "includeInLayout", true}};
    };
    const auto both = [&](std::initializer_list<ui::Control*> controls) {
        QList<ui::Set> sets;
        for (ui::Control* control : controls)
            sets << shown(control);
        return sets;
    };
    defineStates({
        {"publicChat", both({publicChatPlace()}), [this] { chatComponent(); }},
        {"chatList", both({chatlist()})},
        {"friendList", both({friendlist()}) << ui::Set{nofriend_container(), "visible", false}},
        {"addfriend", both({friendsearchList()})},
        {"require", both({requireNote()})},
        {"groupList", both({groupFrame()})},
        {"chatMessage", both({chatMessageViewContainer()})},
        {"invitation", both({invitationRadioGroup(), requireList(), friendaddList(), textFrame()}),
         [this] { onInvitationRadioChanged(); }},
        {"creategroup", both({groupForm()}), [this] { btnGroupAction()->label(qtTrId("messenger_create")); }},
        {"invitemember", both({memberFrame()})},
        {"groupHome", both({groupForm(), btnGotoInvite()}),
         [this] { btnGroupAction()->label(qtTrId("messenger_update")); }},
    });
    connect(this, &ui::Screen::currentStateChanged, this, [this] {
        if (currentState() == "friendList")
            nofriend_container()->show(listFriend_.empty());
    });
    connect(&listFriend_, &base::ListModel::changed, this, [this] {
        if (currentState() == "friendList")
            nofriend_container()->show(listFriend_.empty());
    });

    connect(indexTab(), &ui::ListControl::chosen, this, &IndexView::onTAbClicked);
    connect(chatlist(), &ui::ListControl::chosen, this, &IndexView::onChatRoomClicked);
    connect(memberAddList(), &ui::ListControl::chosen, this, &IndexView::toggleMember);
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
    connect(btnSearch(), &ui::Button::clicked, this, &IndexView::inviteByUsername);
    connect(textInput_username(), &ui::TextField::activated, this, [this] {
        if (isVirtualKeyboard())
            keyboardInvite();
    });
    connect(group_title(), &ui::TextField::activated, this, [this] {
        if (isVirtualKeyboard())
            openKeyboared(group_title());
    });
    connect(group_desc(), &ui::TextField::activated, this, [this] {
        if (isVirtualKeyboard())
            openKeyboared(group_desc());
    });
    connect(btnCreateGroup(), &ui::Button::clicked, this, &IndexView::onCreateGroupClicked);
    connect(btnGroupBack(), &ui::Button::clicked, this, [this] { setCurrentState("groupList"); });
    connect(btnMemberBack(), &ui::Button::clicked, this, [this] { setCurrentState("groupList"); });
    connect(btnGroupAction(), &ui::Button::clicked, this, [this] {
        if (currentState() == "groupHome")
            onGroupUpdateClicked();
        else
            onGroupCreateClicked();
    });
    connect(btnGotoInvite(), &ui::Button::clicked, this, &IndexView::gotoInviteMembers);
    connect(btnInviteMembers(), &ui::Button::clicked, this, &IndexView::onBtnAddMembersClicked);

    auto& service = FriendGroupService::getInstance();
    connect(&service, &FriendGroupService::friendListFetched, this,
            [this](const QVariantList& friends) { listFriend_.assign(mapsOf(friends)); });
    connect(&service, &FriendGroupService::groupListFetched, this,
            [this](const QVariantList& groups) { listGroup_.assign(mapsOf(groups)); });
    connect(&service, &FriendGroupService::friendsFound, this,
            [this](const QVariantList& accounts) { listFriendSearch_.assign(mapsOf(accounts)); });
    connect(&service, &FriendGroupService::friendInvited, this, [this](const ActionResult& result) {
        if (!result.ok)
            return;
        const QString id = result.data.value("account_id").toString();
        for (int row = 0; row < listFriendSearch_.size(); ++row)
            if (listFriendSearch_.at(row).value("account_id").toString() == id) {
                listFriendSearch_.replace(row, result.data);
                break;
            }
        readFriendList();
    });
    connect(&service, &FriendGroupService::friendRemoved, this, [this](const ActionResult& result) {
        closeProgressDialog();
        if (!result.answered)
            return;
        if (result.ok)
            readFriendList();
        else
            openAlertDialog(qtTrId("unabletoremovefriend"));
    });
    // A reply the server took leaves the invitations and joins the list of what was accepted.
    const auto invitationReplied = [this](void (IndexView::*readJoinedList)()) {
        return [this, readJoinedList](const ActionResult& result) {
            closeProgressDialog();
            if (!result.answered)
                return;
            if (!result.ok) {
                openAlertDialog(qtTrId("unabletoreplyinvitation"));
                return;
            }
            refreshInvitation();
            (this->*readJoinedList)();
        };
    };
    connect(&service, &FriendGroupService::friendInvitationReplied, this,
            invitationReplied(&IndexView::readFriendList));
    connect(&service, &FriendGroupService::groupInvitationReplied, this, invitationReplied(&IndexView::readGroupList));
    connect(&service, &FriendGroupService::groupCreated, this, [this](const ActionResult& result) {
        if (!result.answered)
            return;
        if (!result.ok) {
            openAlertDialog(result.message);
            return;
        }
        if (!result.data.isEmpty()) {
            selectedGroup_ = result.data;
            readGroupList();
        }
        gotoInviteMembers();
    });
    connect(&service, &FriendGroupService::groupUpdated, this, [this](const ActionResult& result) {
        if (!result.answered)
            return;
        if (result.ok)
            readGroupList();
        else
            openAlertDialog(result.message);
    });
    connect(&service, &FriendGroupService::membersInvited, this, [this](const ActionResult& result) {
        closeProgressDialog();
        if (!result.answered)
            return;
        if (result.ok)
            openAlertDialog(result.message, true, [this] { setCurrentState("groupList"); });
        else
            openAlertDialog(result.message);
    });
}

IndexView::~IndexView() = default;

void IndexView::completed()
{
    progress_ = new ProgressDialog(this);
    alert_ = new AlertDialog(this);
    if (QQuickItem* owner = overlayOwner()) {
        progress_->setSize(owner->size());
        alert_->setSize({owner->width(), owner->height() / 10});
    }
    if (!kit::MainView::CHAT_PUBLIC_ONLY)
        initializeChatComponent();
}

QQuickItem* IndexView::overlayOwner()
{
    if (kit::MainView* view = kit::mainControllerView(this))
        return view->item();
    return window() ? window()->contentItem() : this;
}

QString IndexView::ownId() const
{
    const auto user = core::UserActivity::getInstance().getMirunUser();
    return user ? user->account_id() : QString();
}

void IndexView::initializeChatComponent()
{
    tabMenu();
    reFreshChatView();
}

void IndexView::tabMenu()
{
    QList<QVariantMap> menu = {{{"menu_id", "public"}, {"label", qtTrId("public")}}};
    if (CHINESE_MODE)
        menu << QVariantMap{{"menu_id", "friends"}, {"label", qtTrId("addfriend")}}
             << QVariantMap{{"menu_id", "friends"}, {"label", qtTrId("require")}};
    menuArray_.assign(menu);
}

void IndexView::onCustomerLoggedIn()
{
    forceReconnect();
}

void IndexView::onCustomerLoggedInFailed(const QString& text)
{
    reconnect_message()->text(text);
}

void IndexView::onCustomerLoggedOut()
{
    flushAll();
}

void IndexView::forceReconnect()
{
    reFreshChatView();
}

void IndexView::reFreshChatView()
{
    SqlDataManager::instance().connectDataBase(Tables::DATABASE);
    const auto user = MirunUserManager::getInstance().getMirunUser();
    if (!user) {
        chatContainer()->show(false);
        reconnectContainer()->show(true);
        resetPublicChat();
        return;
    }
    chatContainer()->show(true);
    reconnectContainer()->show(false);
    indexTab()->selectedIndex(0);
    chatComponent()->chatEnable();
    ConnectionManager::getInstance().reconnect();
    // The tables are brought up to date, and emptied when they hold another account's data.
    Tables::openFor(user->account_id());
    setupListener();
    refreshChatRoomHistory();
    readFriendList();
    fetchFriendList();
    fetchGroupList();
    refreshInvitation();
}

void IndexView::flushAll()
{
    clearDatabase();
    resetView();
    closeConnection();
}

void IndexView::clearDatabase()
{
    Tables::clearDatabase();
}

void IndexView::resetView()
{
    listFriend_.clear();
    listChatRoomHistory_.clear();
    listFriendSearch_.clear();
    listGroup_.clear();
    resetPublicChat();
    textInput_username()->text({});
    setCurrentState("publicChat");
    reFreshChatView();
}

void IndexView::resetPublicChat()
{
    if (Chat* chat = chatComponentIfMade())
        chat->clearChat();
}

void IndexView::refreshChatRoomHistory()
{
    const QList<QVariantMap> rooms = rowsOf(ChatRoomProxy::TABLE);
    if (!rooms.isEmpty())
        listChatRoomHistory_.assign(rooms);
}

void IndexView::setupListener()
{
    if (listening_)
        return;
    listening_ = true;
    auto& connection = ConnectionManager::getInstance();
    connect(&connection, &ConnectionManager::ROOM_CHANGE, this, [this] {
        readFriendList();
        refreshChatRoomHistory();
    });
    connect(&connection, &ConnectionManager::onNewMessage, this, &IndexView::onNewMessage);
    connect(&connection, &ConnectionManager::onNewInvitation, this,
            [this](const MirunPresenceEvent& event) { onInvitation(event, false); });
    connect(&connection, &ConnectionManager::onGroupInvitation, this,
            [this](const MirunPresenceEvent& event) { onInvitation(event, true); });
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

void IndexView::readFriendList()
{
    listFriend_.assign(rowsOf(FriendProxy::TABLE, FriendProxy::ORDER));
}

void IndexView::readGroupList()
{
    listGroup_.assign(rowsOf(GroupProxy::TABLE, GroupProxy::ORDER));
}

void IndexView::refreshInvitation()
{
    listRequire_.assign(rowsOf(InvitationProxy::TABLE));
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
    lastState_ = "friendList";
    const QVariantMap row = listFriend_.at(friendlist()->selectedIndex());
    openChatMessageView(row.value("account_id").toString(), row.value("account_service_name").toString(),
                        row.value("full_name").toString(), false,
                        row.value("path").toString() + row.value("thumb").toString());
}

void IndexView::onGroupChatClicked()
{
    lastState_ = "groupList";
    const QVariantMap row = listGroup_.at(grouplist()->selectedIndex());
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

void IndexView::onGroupHomeClicked()
{
    selectedGroup_ = listGroup_.at(grouplist()->selectedIndex());
    setCurrentState("groupHome");
    group_title()->text(selectedGroup_.value("group_title").toString());
    group_desc()->text(selectedGroup_.value("group_desc").toString());
}

void IndexView::onFriendRemoveClicked()
{
    openAlertDialog(qtTrId("areyousure"), true, [this] {
        const QVariantMap row = listFriend_.at(friendlist()->selectedIndex());
        FriendGroupService::getInstance().removeFriend(row.value("account_id").toString());
        openProgressDialog();
    });
}

void IndexView::replyFriendInvitation(const QString& reply)
{
    const QVariantMap row = listRequire_.at(requireList()->selectedIndex());
    FriendGroupService::getInstance().replyFriendInvitation(row.value("invitation_id").toString(),
                                                            row.value("account_id").toString(), reply == "accept");
    openProgressDialog();
}

void IndexView::replyGroupInvitation(const QString& reply)
{
    const QVariantMap row = listRequire_.at(requireList()->selectedIndex());
    FriendGroupService::getInstance().replyGroupInvitation(row.value("invitation_id").toString(),
                                                           row.value("group_id").toString(), reply == "accept");
    openProgressDialog();
}

void IndexView::inviteFriend(const QVariantMap& entry)
{
    FriendGroupService::getInstance().inviteFriend(entry);
}

void IndexView::fetchFriendList()
{
    FriendGroupService::getInstance().fetchFriendList();
}

void IndexView::fetchGroupList()
{
    FriendGroupService::getInstance().fetchGroupList();
}

void IndexView::searchFriend(const QString& text)
{
    QStringList friendIds;
    for (const QVariantMap& row : listFriend_)
        friendIds << row.value("account_id").toString();
    FriendGroupService::getInstance().searchFriend(text, friendIds);
}

void IndexView::fetchAddFriend()
{
    if (listFriendSearch_.empty())
        searchFriend({});
}

void IndexView::inviteByUsername()
{
    searchFriend(textInput_username()->text());
}

void IndexView::onInvitationRadioChanged()
{
    const bool requests = radioRequests()->selected();
    requireList()->show(requests);
    friendaddList()->show(!requests);
    textFrame()->show(!requests);
}

void IndexView::onCreateGroupClicked()
{
    setCurrentState("creategroup");
    group_title()->text({});
    group_desc()->text({});
}

void IndexView::onGroupCreateClicked()
{
    const QString title = group_title()->text();
    const QString description = group_desc()->text();
    if (FunctionHelper::StringIsEmpty(title) || FunctionHelper::StringIsEmpty(description))
        return;
    FriendGroupService::getInstance().createGroup(title, description);
}

void IndexView::onGroupUpdateClicked()
{
    const QString title = group_title()->text();
    const QString description = group_desc()->text();
    if (FunctionHelper::StringIsEmpty(title) || FunctionHelper::StringIsEmpty(description))
        return;
    FriendGroupService::getInstance().updateGroup(selectedGroup_.value("group_id").toString(), title, description);
}

void IndexView::gotoInviteMembers()
{
    setCurrentState("invitemember");
    QList<QVariantMap> members;
    for (const QVariantMap& row : listFriend_)
        members << QVariantMap{{"account_id", row.value("account_id")},
                               {"full_name", row.value("full_name")},
                               {"account_service_name", row.value("account_service_name")}};
    memberSelection({});
    listAddMembers_.assign(members);
}

void IndexView::toggleMember(int index)
{
    if (!listAddMembers_.holds(index))
        return;
    QVariantList marked = memberSelection();
    const bool chosen = !marked.removeOne(index);
    if (chosen)
        marked << index;
    memberSelection(marked);
    QVariantMap row = listAddMembers_.at(index);
    row["chosen"] = chosen;
    listAddMembers_.replace(index, row);
}

void IndexView::onBtnAddMembersClicked()
{
    const QString groupId = selectedGroup_.value("group_id").toString();
    if (groupId.isEmpty() || memberSelection().isEmpty())
        return;
    QStringList ids;
    for (const QVariant& index : memberSelection())
        ids << listAddMembers_.at(index.toInt()).value("account_id").toString();
    FriendGroupService::getInstance().inviteMembers(groupId, ids);
    openProgressDialog();
}

void IndexView::openKeyboared(ui::TextField* field)
{
    auto* keyboard = new component::VirtualKeyboard(this);
    QQuickItem* owner = overlayOwner();
    keyboard->setSize(owner->size());
    keyboard->message(field->text());
    // Send puts the text into the field; the keyboard then empties its own line, so an empty line at the close
    // does not undo what Send put there.
    auto sent = std::make_shared<bool>(false);
    connect(keyboard, &component::VirtualKeyboard::onKeyClicked, this,
            [field, keyboard, sent](const component::VirtualKeyboardEvent& event) {
                if (event.keyLabel != component::VirtualKeyboardEvent::KEY_SEND)
                    return;
                field->text(keyboard->textInput()->text());
                *sent = true;
            });
    connect(keyboard, &ui::Popup::closed, this, [field, keyboard, sent](bool, const QVariant& data) {
        const QString text = data.toMap().value("text").toString();
        if (!text.isEmpty() || !*sent)
            field->text(text);
        keyboard->disconnect();
        keyboard->deleteLater();
    });
    keyboard->open(owner);
}

void IndexView::keyboardInvite()
{
    textFrame()->show(false);
    auto* keyboard = new component::VirtualKeyboard(this);
    QQuickItem* owner = overlayOwner();
    keyboard->setSize(owner->size());
    keyboard->message(textInput_username()->text());
    connect(keyboard, &component::VirtualKeyboard::onKeyClicked, this,
            [keyboard](const component::VirtualKeyboardEvent& event) {
                if (event.keyLabel == component::VirtualKeyboardEvent::KEY_SEND)
                    keyboard->close(true, QVariantMap{{"text", keyboard->textInput()->text()}, {"search", true}});
            });
    connect(keyboard, &ui::Popup::closed, this, [this, keyboard](bool commit, const QVariant& data) {
        if (!data.isValid())
            return;
        textInput_username()->text(data.toMap().value("text").toString());
        if (!commit)
            return;
        keyboard->disconnect();
        keyboard->deleteLater();
        textFrame()->show(true);
        if (kit::MainView* view = kit::mainControllerView(this))
            view->playerControl().show(true);
        if (data.toMap().value("search").toBool())
            inviteByUsername();
    });
    keyboard->open(owner);
}

void IndexView::openProgressDialog(const QString& message, bool indeterminate)
{
    progress_->message(message.isEmpty() ? qtTrId("pleasewait") : message);
    progress_->indeterminate(indeterminate);
    if (!progress_->isOpen())
        progress_->open(overlayOwner());
}

void IndexView::closeProgressDialog()
{
    if (progress_->isOpen())
        progress_->close();
}

void IndexView::openAlertDialog(const QString& message, bool btnYesVisible, std::function<void()> onYesClicked)
{
    alert_->message(message);
    disconnect(alertAnswer_);
    if (btnYesVisible) {
        alert_->setPositiveButton(qtTrId("yes"));
        alert_->setNegativeButton(qtTrId("no"));
        alertAnswer_ = connect(alert_, &ui::Popup::closed, this,
                               [this, onYesClicked = std::move(onYesClicked)](bool commit, const QVariant&) {
                                   disconnect(alertAnswer_);
                                   if (commit && onYesClicked)
                                       onYesClicked();
                               });
    } else {
        alert_->clearPositiveButton();
        alert_->setNegativeButton(qtTrId("close"));
    }
    alert_->open(overlayOwner());
}

void IndexView::closeAlertDialog()
{
    if (alert_->isOpen())
        alert_->close();
}

} // namespace messenger
