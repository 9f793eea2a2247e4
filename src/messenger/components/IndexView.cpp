#include "messenger/components/IndexView.h"

#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "messenger/components/AlertDialog.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/ProgressDialog.h"
#include "messenger/manager/ConnectionManager.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/proxy/core/SqlDataManager.h"
#include "messenger/proxy/local/Tables.h"

#include <QQuickWindow>

// The panel itself: its making, the start-up and the log-out, and the pop-ups. The tabs and lists, the friend and
// group actions and the keyboards have a file each beside this one.

namespace messenger {

IndexView::IndexView(QQuickItem* parent) : Screen(parent)
{
    for (ui::Control* content : std::initializer_list<ui::Control*>{
             publicChatPlace(), chatMessageViewContainer(), chatlist(), friendlist(), nofriend_container(),
             friendsearchList(), invitationRadioGroup(), requireList(), friendaddList(), textFrame(), requireNote(),
             groupFrame(), groupForm(), btnGotoInvite(), memberFrame()})
        content->show(false);
    reconnectContainer()->show(false);
    radioRequests()->selected(true);
    labelControls();
    defineViewStates();
    connectLists();
    connectActions();
    connectKeyboards();
}

IndexView::~IndexView() = default;

void IndexView::labelControls()
{
    // Until a messenger login fails and says why.
    if (!loginFailed_)
        reconnect_message()->text(qtTrId("messenger_signedout"));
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
    btnGroupAction()->label(qtTrId(currentState() == "groupHome" ? "messenger_update" : "messenger_create"));
}

void IndexView::defineViewStates()
{
    const auto shown = [](std::initializer_list<ui::Control*> controls) {
        QList<ui::Set> sets;
        for (ui::Control* control : controls)
            sets << ui::Set{control, "visible", true} << ui::Set{control, "includeInLayout", true};
        return sets;
    };
    defineStates({
        {"publicChat", shown({publicChatPlace()}), [this] { chatComponent(); }},
        {"chatList", shown({chatlist()})},
        {"friendList", shown({friendlist()}) << ui::Set{nofriend_container(), "visible", false}},
        {"addfriend", shown({friendsearchList()})},
        {"require", shown({requireNote()})},
        {"groupList", shown({groupFrame()})},
        {"chatMessage", shown({chatMessageViewContainer()})},
        {"invitation", shown({invitationRadioGroup(), requireList(), friendaddList(), textFrame()}),
         [this] { onInvitationRadioChanged(); }},
        {"creategroup", shown({groupForm()}), [this] { btnGroupAction()->label(qtTrId("messenger_create")); }},
        {"invitemember", shown({memberFrame()})},
        {"groupHome", shown({groupForm(), btnGotoInvite()}),
         [this] { btnGroupAction()->label(qtTrId("messenger_update")); }},
    });
}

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

void IndexView::onCustomerLoggedIn()
{
    forceReconnect();
}

void IndexView::onCustomerLoggedInFailed(const QString& text)
{
    loginFailed_ = true;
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
    // A question holds the taps beside it, so that nothing under it changes what Yes will act on.
    alert_->open(overlayOwner(), btnYesVisible);
}

void IndexView::closeAlertDialog()
{
    if (alert_->isOpen())
        alert_->close();
}

} // namespace messenger
