#pragma once

#include "messenger/components/Chat.h"
#include "messenger/manager/FriendGroupService.h"
#include "platform/base/ObservableList.h"
#include "platform/ui/Place.h"
#include "platform/ui/Screen.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>

namespace messenger {

class AlertDialog;
class ChatMessage;
struct ChatMessageEvent;
class ProgressDialog;
struct MirunPresenceEvent;

/// The messenger's home panel: a tab list over the public chat of the last viewed channel, the friends with their
/// conversations, the groups, the invitations, the account search and the group forms. It starts the messenger on
/// the device (store, stored account, chat connection), keeps the unread counts and opens conversations inside
/// itself. Without a stored account it shows the reconnect text in place of everything else.
class IndexView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The extended tab menu (friends and account search). Tests and gallery scenes may switch it on.
    static inline bool CHINESE_MODE = false;

    ZELVO_PROPERTY(bool, isVirtualKeyboard, true)
    /// The rows of the member choice that are marked, in the order they were marked.
    ZELVO_PROPERTY(QVariantList, memberSelection)

    ZELVO_CONTROL(ui::ListControl, indexTab)
    ZELVO_CONTROL(ui::Control, chatContainer)
    ZELVO_CONTROL(ui::Control, reconnectContainer)
    ZELVO_CONTROL(ui::Label, reconnect_message)
    ZELVO_PART(messenger::Chat, chatComponent)
    ZELVO_CONTROL(ui::Control, publicChatPlace)
    ZELVO_CONTROL(ui::Control, chatMessageViewContainer)
    ZELVO_CONTROL(ui::ListControl, chatlist)
    ZELVO_CONTROL(ui::ListControl, friendlist)
    ZELVO_CONTROL(ui::Label, nofriend_container)
    ZELVO_CONTROL(ui::ListControl, friendsearchList)
    ZELVO_CONTROL(ui::Control, invitationRadioGroup)
    ZELVO_CONTROL(ui::Button, radioRequests)
    ZELVO_CONTROL(ui::Button, radioAddFriend)
    ZELVO_CONTROL(ui::ListControl, requireList)
    ZELVO_CONTROL(ui::ListControl, friendaddList)
    ZELVO_CONTROL(ui::Control, textFrame)
    ZELVO_CONTROL(ui::TextField, textInput_username)
    ZELVO_CONTROL(ui::Button, btnSearch)
    ZELVO_CONTROL(ui::Label, requireNote)
    ZELVO_CONTROL(ui::Control, groupFrame)
    ZELVO_CONTROL(ui::ListControl, grouplist)
    ZELVO_CONTROL(ui::Button, btnCreateGroup)
    ZELVO_CONTROL(ui::Control, groupForm)
    ZELVO_CONTROL(ui::TextField, group_title)
    ZELVO_CONTROL(ui::TextField, group_desc)
    ZELVO_CONTROL(ui::Button, btnGroupBack)
    ZELVO_CONTROL(ui::Button, btnGroupAction)
    ZELVO_CONTROL(ui::Button, btnGotoInvite)
    ZELVO_CONTROL(ui::Control, memberFrame)
    ZELVO_CONTROL(ui::ListControl, memberAddList)
    ZELVO_CONTROL(ui::Button, btnMemberBack)
    ZELVO_CONTROL(ui::Button, btnInviteMembers)

    /// The conversation in `chatMessageViewContainer`, kept after the tab list leaves it until the next opens.
    Q_PROPERTY(messenger::ChatMessage* conversation READ conversation NOTIFY conversationChanged)

    explicit IndexView(QQuickItem* parent = nullptr);
    ChatMessage* conversation() const { return heldConversation_; }
    ~IndexView() override;

    const base::ObservableList<QVariantMap>& menuArray() const { return menuArray_; }
    const base::ObservableList<QVariantMap>& listFriend() const { return listFriend_; }
    const base::ObservableList<QVariantMap>& listFriendSearch() const { return listFriendSearch_; }
    const base::ObservableList<QVariantMap>& listRequire() const { return listRequire_; }
    const base::ObservableList<QVariantMap>& listGroup() const { return listGroup_; }
    const base::ObservableList<QVariantMap>& listAddMembers() const { return listAddMembers_; }
    const base::ObservableList<QVariantMap>& listChatRoomHistory() const { return listChatRoomHistory_; }
    const QVariantMap& selectedGroup() const { return selectedGroup_; }
    const QString& lastState() const { return lastState_; }
    ChatMessage* openedChatMessageView() const { return openedChatMessageView_; }
    ProgressDialog* progressDialog() const { return progress_; }
    AlertDialog* alertDialog() const { return alert_; }

    // What the main screen, the account pages and the product list call.
    Q_INVOKABLE void initializeChatComponent();
    Q_INVOKABLE void tabMenu();
    Q_INVOKABLE void onCustomerLoggedIn();
    Q_INVOKABLE void onCustomerLoggedInFailed(const QString& text);
    Q_INVOKABLE void onCustomerLoggedOut();

    void reFreshChatView();
    void forceReconnect();
    void flushAll();
    void clearDatabase();
    void resetView();
    void resetPublicChat();
    void closeConnection() {}
    void refreshChatRoomHistory();
    /// The stored invitations become the list.
    void refreshInvitation();

    // The pop-ups, shared with the conversation screen.
    void openProgressDialog(const QString& message = {}, bool indeterminate = true);
    void closeProgressDialog();
    void openAlertDialog(const QString& message, bool btnYesVisible = false, std::function<void()> onYesClicked = {});
    void closeAlertDialog();

    /// The unread badge of a friend or group row: its `count_unread` when that is a whole number, else 0.
    Q_INVOKABLE int unreadCount(const QVariantMap& row) const;

    // What the rows call, after they have selected themselves.
    Q_INVOKABLE void onTAbClicked(int index);
    Q_INVOKABLE void onFriendlistClicked();
    Q_INVOKABLE void onGroupChatClicked();
    Q_INVOKABLE void onGroupHomeClicked();
    Q_INVOKABLE void onChatRoomClicked(int index);
    Q_INVOKABLE void onFriendRemoveClicked();
    Q_INVOKABLE void onAcceptFriendRequest() { replyFriendInvitation("accept"); }
    Q_INVOKABLE void onRejectFriendRequest() { replyFriendInvitation("reject"); }
    Q_INVOKABLE void replyFriendInvitation(const QString& reply);
    Q_INVOKABLE void replyGroupInvitation(const QString& reply);
    Q_INVOKABLE void inviteFriend(const QVariantMap& entry);
    Q_INVOKABLE void toggleMember(int index);
    Q_INVOKABLE void onChatItemImageClicked(const QVariant&) {}

    void openChatMessageView(const QString& id, const QString& room, const QString& name, bool isGroup,
                             const QString& thumb);
    void closeChat();
    void fetchFriendList();
    void fetchGroupList();
    void searchFriend(const QString& text);
    void fetchAddFriend();
    void inviteByUsername();
    void onInvitationRadioChanged();
    void onCreateGroupClicked();
    void onGroupCreateClicked();
    void onGroupUpdateClicked();
    void gotoInviteMembers();
    void onBtnAddMembersClicked();

    /// Where pop-ups and keyboards open: the main view, or the window when the panel stands alone.
    QQuickItem* overlayOwner();

signals:
    void conversationChanged();

protected:
    void completed() override;

private:
    // Construction, by job: the texts (again at a language change), the states, and what each control does.
    void labelControls();
    void defineViewStates();
    void connectLists();
    void connectActions();
    void connectKeyboards();

    void setupListener();
    void readFriendList();
    void readGroupList();
    /// Replaces `list` with `rows`; the row selected in `control` stays selected wherever it now stands, known by
    /// its `key`, so that an action under way acts on the row that the viewer chose.
    void assignKeepingSelection(base::ObservableList<QVariantMap>& list, ui::ListControl* control,
                                QList<QVariantMap> rows, const QString& key);
    void onNewMessage(const ChatMessageEvent& event);
    void onInvitation(const MirunPresenceEvent& event, bool group);

    // The answers of the friend and group actions.
    void friendInvited(const ActionResult& result);
    void friendRemoved(const ActionResult& result);
    void invitationReplied(const ActionResult& result, void (IndexView::*readJoinedList)());
    void groupCreated(const ActionResult& result);
    void groupUpdated(const ActionResult& result);
    void membersInvited(const ActionResult& result);

    void openKeyboared(ui::TextField* field);
    void keyboardInvite();
    QString ownId() const;

    base::ObservableList<QVariantMap> menuArray_;
    base::ObservableList<QVariantMap> listFriend_;
    base::ObservableList<QVariantMap> listFriendSearch_;
    base::ObservableList<QVariantMap> listRequire_;
    base::ObservableList<QVariantMap> listGroup_;
    base::ObservableList<QVariantMap> listAddMembers_;
    base::ObservableList<QVariantMap> listChatRoomHistory_;
    QVariantMap selectedGroup_;
    QString lastState_;
    QPointer<ChatMessage> openedChatMessageView_;
    /// The conversation in the holder, kept until the next one replaces it.
    QPointer<ChatMessage> heldConversation_;
    ProgressDialog* progress_ = nullptr;
    AlertDialog* alert_ = nullptr;
    QMetaObject::Connection alertAnswer_;
    bool listening_ = false;
    /// The reconnect text is a failure's once one has been given, else the signed-out note.
    bool loginFailed_ = false;
};

} // namespace messenger
