#include "messenger/components/IndexView.h"

#include "messenger/components/ChatMessage.h"
#include "messenger/utils/FunctionHelper.h"

// The friend, invitation and group actions: each starts here, asks the messenger server through
// FriendGroupService, and takes the answer in the handler beside it. An action takes its row when the viewer acts,
// by its key; the lists may be read again before the answer comes.

namespace messenger {

void IndexView::connectActions()
{
    connect(btnSearch(), &ui::Button::clicked, this, &IndexView::inviteByUsername);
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
    connect(memberAddList(), &ui::ListControl::chosen, this, &IndexView::toggleMember);
    connect(btnInviteMembers(), &ui::Button::clicked, this, &IndexView::onBtnAddMembersClicked);

    auto& service = FriendGroupService::getInstance();
    connect(&service, &FriendGroupService::friendInvited, this, &IndexView::friendInvited);
    connect(&service, &FriendGroupService::friendRemoved, this, &IndexView::friendRemoved);
    connect(&service, &FriendGroupService::friendInvitationReplied, this,
            [this](const ActionResult& result) { invitationReplied(result, &IndexView::readFriendList); });
    connect(&service, &FriendGroupService::groupInvitationReplied, this,
            [this](const ActionResult& result) { invitationReplied(result, &IndexView::readGroupList); });
    connect(&service, &FriendGroupService::groupCreated, this, &IndexView::groupCreated);
    connect(&service, &FriendGroupService::groupUpdated, this, &IndexView::groupUpdated);
    connect(&service, &FriendGroupService::membersInvited, this, &IndexView::membersInvited);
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

void IndexView::inviteFriend(const QVariantMap& entry)
{
    FriendGroupService::getInstance().inviteFriend(entry);
}

void IndexView::friendInvited(const ActionResult& result)
{
    if (!result.ok)
        return;
    const QString id = result.data.value("account_id").toString();
    for (int row = 0; row < listFriendSearch_.size(); ++row)
        if (listFriendSearch_.at(row).value("account_id").toString() == id) {
            listFriendSearch_.replace(row, result.data);
            break;
        }
    readFriendList();
}

void IndexView::onFriendRemoveClicked()
{
    // The friend of the tapped row, whatever the list does while the question is open.
    const QString accountId = listFriend_.at(friendlist()->selectedIndex()).value("account_id").toString();
    if (accountId.isEmpty())
        return;
    openAlertDialog(qtTrId("areyousure"), true, [this, accountId] {
        FriendGroupService::getInstance().removeFriend(accountId);
        openProgressDialog();
    });
}

void IndexView::friendRemoved(const ActionResult& result)
{
    closeProgressDialog();
    if (!result.answered)
        return;
    if (result.ok)
        readFriendList();
    else
        openAlertDialog(qtTrId("unabletoremovefriend"));
}

void IndexView::replyFriendInvitation(const QString& reply)
{
    const QVariantMap row = listRequire_.at(requireList()->selectedIndex());
    if (row.isEmpty())
        return;
    FriendGroupService::getInstance().replyFriendInvitation(row.value("invitation_id").toString(),
                                                            row.value("account_id").toString(), reply == "accept");
    openProgressDialog();
}

void IndexView::replyGroupInvitation(const QString& reply)
{
    const QVariantMap row = listRequire_.at(requireList()->selectedIndex());
    if (row.isEmpty())
        return;
    FriendGroupService::getInstance().replyGroupInvitation(row.value("invitation_id").toString(),
                                                           row.value("group_id").toString(), reply == "accept");
    openProgressDialog();
}

void IndexView::invitationReplied(const ActionResult& result, void (IndexView::*readJoinedList)())
{
    // A reply that the server took leaves the invitations and joins the list of what was accepted.
    closeProgressDialog();
    if (!result.answered)
        return;
    if (!result.ok) {
        openAlertDialog(qtTrId("unabletoreplyinvitation"));
        return;
    }
    refreshInvitation();
    (this->*readJoinedList)();
}

void IndexView::onGroupHomeClicked()
{
    const QVariantMap row = listGroup_.at(grouplist()->selectedIndex());
    if (row.isEmpty())
        return;
    selectedGroup_ = row;
    setCurrentState("groupHome");
    group_title()->text(selectedGroup_.value("group_title").toString());
    group_desc()->text(selectedGroup_.value("group_desc").toString());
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

void IndexView::groupCreated(const ActionResult& result)
{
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
}

void IndexView::onGroupUpdateClicked()
{
    const QString title = group_title()->text();
    const QString description = group_desc()->text();
    if (FunctionHelper::StringIsEmpty(title) || FunctionHelper::StringIsEmpty(description))
        return;
    FriendGroupService::getInstance().updateGroup(selectedGroup_.value("group_id").toString(), title, description);
}

void IndexView::groupUpdated(const ActionResult& result)
{
    if (!result.answered)
        return;
    if (result.ok)
        readGroupList();
    else
        openAlertDialog(result.message);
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

void IndexView::membersInvited(const ActionResult& result)
{
    closeProgressDialog();
    if (!result.answered)
        return;
    if (result.ok)
        openAlertDialog(result.message, true, [this] { setCurrentState("groupList"); });
    else
        openAlertDialog(result.message);
}

} // namespace messenger
