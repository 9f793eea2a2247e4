/*
 * Runs the friend, invitation and group actions of FriendGroupService and checks both the results
 * they report and the rows they leave in the local tables. SetUp() logs Ada in, opens the tables
 * of her account and makes a second one, so the tests start with ada and bob filled. call() talks
 * to the server directly, for what the other side does, while an action of the service is followed
 * by a wait for its signal. Rows are mostly read back through newly made proxies, so the checks
 * see what was stored.
 */
#include "ChatFixture.h"
#include "core/UserActivity.h"
#include "messenger/config/APIService.h"
#include "messenger/manager/FriendGroupService.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "messenger/utils/HttpUtil.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using namespace messenger;
using messenger::testing::await;

namespace {

constexpr auto password = "Actions-Pa55";

/// The friend, invitation and group actions of Ada, against the messenger stand-in alone.
class Actions : public support::ServiceClientTest {
protected:
    void SetUp() override
    {
        bool done = false;
        // Ends the connection together with SetUp(), so a later login cannot write to done when it
        // no longer exists.
        QObject context;
        QObject::connect(&MirunUserManager::getInstance(), &MirunUserManager::onLoggedIn, &context,
                         [&] { done = true; });
        MirunUserManager::getInstance().doLogin("ada@example.test", password, "Ada");
        ASSERT_EVENTUALLY(done);
        // The account id is known only after the login, and the tables are opened by that id, so
        // these steps cannot change places.
        ada = MirunUserManager::getInstance().getMirunUser()->account_id();
        ASSERT_TRUE(Tables::openFor(ada));
        bob = account("bob@example.test");
    }

    /// Another account of the stand-in, made by its first login.
    QString account(const QString& email)
    {
        const json::Value answer =
            call("users/authentication/zelvo", {}, {{"user_email", email}, {"user_pass", password}});
        return json::toText(*json::member(*json::member(answer, "account"), "account_id"));
    }

    // Posts as the account me and waits until the answer is parsed. The id is appended as it is,
    // so path has to bring its own separator. Without an answer the wait records a failure and an
    // empty value is returned.
    json::Value call(const QString& path, const QString& me, const QList<std::pair<QString, QString>>& fields)
    {
        http::Reply* reply = HttpUtil::postHTTPRequest(APIService::SERVER_API_PATH() + path + me, fields);
        std::optional<json::Value> answer;
        QObject::connect(reply, &http::Reply::finished, [&](const QByteArray& body) { answer = json::parse(body); });
        EXPECT_TRUE(support::eventually([&] { return answer.has_value(); }));
        return answer.value_or(json::Value());
    }

    QString ada, bob;
};

TEST_F(Actions, SavingAFriendOrAGroupAgainKeepsItsCounts)
{
    // The row is there before the invitation and holds counts that the invitation does not
    // mention, so an action that wrote a fresh row would lose them.
    FriendProxy stored;
    stored.set_account_id(bob);
    stored.set_count_unread(2);
    stored.set_last_chat_time("earlier");
    ASSERT_TRUE(stored.save());
    auto& actions = FriendGroupService::getInstance();
    actions.inviteFriend({{"account_id", bob}, {"full_name", "Bob"}, {"already_friend", false}});
    const ActionResult invited = await(&FriendGroupService::friendInvited);
    ASSERT_TRUE(invited.ok);
    // The map passed in said false; the result and the stored row both say true once the
    // invitation has succeeded.
    EXPECT_TRUE(invited.data.value("already_friend").toBool());
    const FriendProxy after(bob);
    EXPECT_EQ(after.count_unread(), 2);
    EXPECT_EQ(after.last_chat_time(), "earlier");
    EXPECT_EQ(after.already_friend(), "true");

    // The record still holds the requests of the first invitation and is cleared, so that the
    // check below covers the second one alone.
    servers.http().forget();
    actions.inviteFriend({{"account_id", bob}, {"already_friend", true}});
    support::processEvents();
    EXPECT_TRUE(servers.http().receivedAt("addfriend/" + ada).isEmpty()) << "no request for a friend";

    actions.createGroup("Film night", "Fridays");
    const ActionResult created = await(&FriendGroupService::groupCreated);
    ASSERT_TRUE(created.ok);
    const QString groupId = created.data.value("group_id").toString();
    GroupProxy group(groupId);
    // Both counts are set only in the local row. The update below names just a title and a
    // description, so 5 and 4 have to survive it.
    group.set_count_unread(5);
    group.set_members_count(4);
    ASSERT_TRUE(group.save());
    actions.updateGroup(groupId, "Film nights", "Fridays and Saturdays");
    ASSERT_TRUE(await(&FriendGroupService::groupUpdated).ok);
    const GroupProxy updated(groupId);
    EXPECT_EQ(updated.group_title(), "Film nights");
    EXPECT_EQ(updated.count_unread(), 5);
    EXPECT_EQ(updated.members_count(), 4);
    EXPECT_EQ(updated.account_service_name(), groupId + "@groups.zelvo.test");
}

TEST_F(Actions, ARefusedGroupInvitationLeavesNoGroupAndAnAcceptedOneStoresIt)
{
    auto& actions = FriendGroupService::getInstance();
    for (const bool accept : {false, true}) {
        // Bob's side goes straight to the server: he makes the group and invites Ada. The event
        // filled in below takes the place of the presence message that would tell her.
        const json::Value made = call(APIService::PATH_GROUP_CREATE, bob, {{"group_title", accept ? "Yes" : "No"}});
        const QString groupId = json::toText(*json::member(*json::member(made, "group"), "group_id"));
        call(APIService::PATH_GROUP_INVITE_MEMBER, bob, {{"group_id", groupId}, {"invite_accounts[]", ada}});
        MirunPresenceEvent invitation;
        invitation.accountID = groupId;
        invitation.accountName = bob;
        invitation.accountServiceName = groupId + "@groups.zelvo.test";
        invitation.groupID = groupId;
        invitation.groupName = "g";
        ASSERT_TRUE(actions.storeGroupInvitation(invitation));
        // storeGroupInvitation() reports only success, so the id is read back from the table. In
        // the second round the first invitation has already been removed by its reply.
        const QString stored =
            SqlDataManager::instance().select(InvitationProxy::TABLE).value().last().value("invitation_id").toString();
        actions.replyGroupInvitation(stored, groupId, accept);
        ASSERT_TRUE(await(&FriendGroupService::groupInvitationReplied).ok);
        EXPECT_FALSE(InvitationProxy().selectFriendFromAccountID(stored));
        // The invitation is gone after either reply, but the group is stored only after an
        // acceptance, so the lookup has to equal accept.
        EXPECT_EQ(GroupProxy().selectByGroupID(groupId), accept);
    }
}

TEST_F(Actions, FetchingTheListsKeepsWhatOnlyTheStoreKnowsAndSearchMarksFriends)
{
    auto& actions = FriendGroupService::getInstance();
    actions.inviteFriend({{"account_id", bob}});
    ASSERT_TRUE(await(&FriendGroupService::friendInvited).ok);
    // Bob accepts Ada's invitation on the server, which makes him appear in the friend list
    // fetched below.
    call(APIService::PATH_FRIEND_PROFILE, ada, {{"viewer_account_id", bob}, {"reply_status", "accept"}});
    FriendProxy stored(bob);
    // Set in the local row alone, so finding the 3 in the fetched list shows that the two were
    // merged.
    stored.set_count_unread(3);
    ASSERT_TRUE(stored.save());

    QVariantList friends;
    QObject context;
    QObject::connect(&actions, &FriendGroupService::friendListFetched, &context,
                     [&](const QVariantList& list) { friends = list; });
    // The connection above comes first, so the list cannot be missed.
    actions.fetchFriendList();
    ASSERT_EVENTUALLY(friends.size() == 1);
    EXPECT_EQ(friends.first().toMap().value("count_unread"), 3);
    EXPECT_EQ(FriendProxy(bob).text("thumb"), bob + "-thumb.png");

    QVariantList found;
    QObject::connect(&actions, &FriendGroupService::friendsFound, &context,
                     [&](const QVariantList& list) { found = list; });
    // Bob's id is passed as that of a known friend. Two accounts are found, and the loop below
    // expects the mark on his entry and not on the other.
    actions.searchFriend("", {bob});
    ASSERT_EVENTUALLY(found.size() == 2);
    const auto search = servers.http().receivedAt("users/account/search").last();
    EXPECT_TRUE(search.fields.contains("search_key"));
    EXPECT_EQ(search.fields.value("limit"), "0");
    for (const QVariant& entry : found)
        EXPECT_EQ(entry.toMap().value("already_friend").toBool(), entry.toMap().value("account_id") == bob);
}

} // namespace
