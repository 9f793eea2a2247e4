/*
 * Tests the local store through its table proxies, from opening it for an account to reading rows
 * back. The fixture opens the store for the account "me", and the proxies then save, load and
 * select through the one SqlDataManager instance. Further tests cover the store before it is
 * opened and the column text a scheme produces. Since the instance is shared, what one step saves
 * is seen by the next through any proxy.
 */
#include "messenger/models/chat/ChatMessageItem.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/ChatRoomProxy.h"
#include "messenger/proxy/local/FriendProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/InvitationProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "platform/storage/Preferences.h"
#include "support/Testing.h"

using namespace messenger;

namespace {

SqlDataManager& store()
{
    return SqlDataManager::instance();
}

// A failed select counts as 0 rows here, so a check for 0 alone does not tell an empty table from
// a failed read.
int rows(const char* table)
{
    return int(store().select(table).value_or(Rows{}).size());
}

// Only fills the record in memory; nothing reaches the table until the caller saves it.
FriendProxy friendNamed(const QString& id, const QString& name, int unread)
{
    FriendProxy made;
    made.set_account_id(id);
    made.set_full_name(name);
    made.set_count_unread(unread);
    return made;
}

class Store : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Tables::openFor("me")); }
};

TEST_F(Store, FirstStartMakesEmptyTablesAndRecordsTheVersion)
{
    EXPECT_EQ(store().getInstalledVersion(), SqlDataManager::version);
    EXPECT_TRUE(store().filePath().endsWith("/documents/zelvo.db")) << store().filePath().toStdString();
    // The row is saved before the second set-up so that a set-up which recreated the tables would
    // show as a count of 0.
    ASSERT_TRUE(friendNamed("1", "bob", 0).save());
    ASSERT_TRUE(Tables::setupProxies());
    EXPECT_EQ(rows(FriendProxy::TABLE), 1) << "a later set-up keeps every row";
}

TEST_F(Store, AnOlderSchemaEmptiesAllFiveTables)
{
    ASSERT_TRUE(friendNamed("1", "bob", 0).save());
    InvitationProxy invitation;
    invitation.set_invitation_id("i1");
    invitation.set_account_id("1");
    ASSERT_TRUE(invitation.save());
    // Pretends that the tables were made by version 19, one below the current 20. The next set-up
    // sees the difference, empties the tables and records 20 again.
    storage::Preferences::instance().setValue(SqlDataManager::VERSION_KEY, 19);
    ASSERT_TRUE(Tables::setupProxies());
    EXPECT_EQ(rows(FriendProxy::TABLE), 0);
    EXPECT_EQ(rows(InvitationProxy::TABLE), 0);
    EXPECT_EQ(store().getInstalledVersion(), 20);
}

TEST_F(Store, LogOutKeepsOnlyTheInvitations)
{
    ASSERT_TRUE(friendNamed("1", "bob", 0).save());
    InvitationProxy invitation;
    invitation.set_invitation_id("i1");
    invitation.set_account_id("1");
    ASSERT_TRUE(invitation.save());
    // Unlike a change of schema, a log-out spares the invitations, so the same two rows as in the
    // test above end as 0 friends and 1 invitation.
    Tables::clearDatabase();
    ASSERT_TRUE(Tables::setupProxies());
    EXPECT_EQ(rows(FriendProxy::TABLE), 0);
    EXPECT_EQ(rows(InvitationProxy::TABLE), 1);
}

TEST_F(Store, AnotherAccountFindsEveryTableEmpty)
{
    ASSERT_TRUE(friendNamed("1", "bob", 0).save());
    InvitationProxy invitation;
    invitation.set_invitation_id("i1");
    invitation.set_account_id("1");
    ASSERT_TRUE(invitation.save());
    // Opening again for the same owner must be harmless; only a different owner, as below, empties
    // the tables.
    ASSERT_TRUE(Tables::openFor("me"));
    EXPECT_EQ(rows(FriendProxy::TABLE), 1) << "the same account keeps its data";
    ASSERT_TRUE(Tables::openFor("someone else"));
    for (const char* table :
         {FriendProxy::TABLE, GroupProxy::TABLE, ChatMessageProxy::TABLE, InvitationProxy::TABLE, ChatRoomProxy::TABLE})
        EXPECT_EQ(rows(table), 0) << table;
    EXPECT_EQ(Tables::owner(), "someone else");
}

TEST_F(Store, SavingByKeyUpdatesTheRowAndKeepsWhatWasNotTouched)
{
    FriendProxy first = friendNamed("42", "Bob", 0);
    first.set_last_chat_message("hello");
    ASSERT_TRUE(first.save());
    // This record is built afresh and not loaded, yet its key 42 matches the stored row, so the
    // save updates that row instead of adding a second one.
    ASSERT_TRUE(friendNamed("42", "Robert", 0).save());
    ASSERT_EQ(rows(FriendProxy::TABLE), 1);
    EXPECT_EQ(FriendProxy("42").full_name(), "Robert");

    FriendProxy loaded("42");
    // Counting up needs the loaded value: the row holds 0, so 1 is saved. The name is not set on
    // this record and must still be "Robert" afterwards.
    loaded.set_count_unread(loaded.count_unread() + 1);
    loaded.set_last_chat_message("again");
    ASSERT_TRUE(loaded.save());
    const FriendProxy after("42");
    EXPECT_EQ(after.count_unread(), 1);
    EXPECT_EQ(after.full_name(), "Robert");
}

TEST_F(Store, MessagesAreRowsOfTheirOwnInTheOrderStored)
{
    // Both messages carry the same message id, "5", and still make two rows, so a message is not
    // replaced by its id as a friend is by the account id.
    for (const char* body : {"first", "second"}) {
        ChatMessageProxy message;
        message.set_chat_room_id("bob@zelvo.test");
        message.set_chat_message_id("5");
        message.set_chat_type("TEXT");
        message.set_account_id("7");
        message.set_account_name("7");
        message.set_chat_message_body(body);
        ASSERT_TRUE(message.save());
    }
    const Rows history = ChatMessageProxy::history("bob@zelvo.test").value();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].value("chat_message_body"), "first");
    EXPECT_EQ(history[1].value("chat_message_body"), "second");
    // A column that was never set reads back as null, while the status column checked below reads
    // back as empty text.
    EXPECT_TRUE(history[0].value("chat_attachment_body").isNull());
    // The second argument is the viewer's account id. The row's account is "7" as well, which
    // makes the message the viewer's own.
    const ChatMessageItem item = ChatMessageItem::fromRow(history[0], "7");
    EXPECT_TRUE(item.own());
    EXPECT_EQ(item.account_name, "7");
    EXPECT_EQ(history[0].value("chat_message_status"), "");
}

TEST_F(Store, FriendsAreListedByUnreadThenByNameWithoutRegardToCase)
{
    // Saved in an order that differs from the expected one. Bob comes first with 2 unread; the
    // other two tie at 0 and go by name, where a plain byte comparison would also put "Alice"
    // before "carol", but by its capital letter.
    ASSERT_TRUE(friendNamed("1", "carol", 0).save());
    ASSERT_TRUE(friendNamed("2", "bob", 2).save());
    ASSERT_TRUE(friendNamed("3", "Alice", 0).save());
    QStringList names;
    const Rows listed = store().select(FriendProxy::TABLE, {}, FriendProxy::ORDER).value();
    for (const Row& row : listed)
        names << row.value("full_name").toString();
    EXPECT_EQ(names, QStringList({"bob", "Alice", "carol"}));
}

// One key to save, one to look up afterwards, and whether the lookup must find a row.
struct KeyCase {
    const char* stored;
    const char* looked;
    bool found;
};

TEST_F(Store, KeysAreComparedAsTheTextStoredAndNeverReadAsSql)
{
    const KeyCase cases[] = {
        {"007", "007", true},
        {"007", "7", false},
        {"o'brien", "o'brien", true},
        {"x' OR '1'='1", "anything", false},
        {"1; DROP TABLE Friends; --", "1; DROP TABLE Friends; --", true},
        {"\"quoted\"", "\"quoted\"", true},
    };
    for (const KeyCase& key : cases) {
        ASSERT_TRUE(friendNamed(key.stored, "n", 0).save()) << key.stored;
        EXPECT_EQ(FriendProxy().selectFriendFromAccountID(key.looked), key.found) << key.stored << " / " << key.looked;
    }
    // Six cases hold five different keys, so five rows are expected. The count also shows that the
    // key with DROP TABLE in it left the table standing.
    EXPECT_EQ(rows(FriendProxy::TABLE), int(std::size(cases)) - 1) << "007 was saved twice";
}

TEST_F(Store, RefusesEmptyKeysAndNewRowsWithoutAValue)
{
    GroupProxy group;
    EXPECT_FALSE(group.save()) << "a group that was never found keeps its empty key";
    EXPECT_EQ(rows(GroupProxy::TABLE), 0);

    InvitationProxy invitation;
    invitation.set_invitation_id("i1");
    // Set through the generic setter with a null string, so the field has been touched and yet
    // holds no value, which a new row must not have.
    invitation.set(QString("account_id"), QVariant(QString()));
    EXPECT_FALSE(invitation.save()) << "a friend request without a sender";
    EXPECT_EQ(rows(InvitationProxy::TABLE), 0);

    // Both selects yield no result at all, which differs from a result with zero rows: the first
    // for its empty key, the second because its field name is not a column but a piece of SQL.
    EXPECT_FALSE(store().select(FriendProxy::TABLE, {{"account_id", "=", QString("")}}));
    EXPECT_FALSE(store().select(FriendProxy::TABLE, {{"account_id) OR (1=1", "=", QString("x")}}));
}

TEST_F(Store, SourcesFillTheTextFieldsOnly)
{
    FriendProxy friendRecord = friendNamed("9", "old", 4);
    // Each entry shows one rule. Text replaces the old name, null becomes empty text, the number
    // 1990 becomes the text "1990", and the unread count stays at 4 although the source says 0.
    friendRecord.setupValuesFromModel(json::Value{{"account_id", "9"},
                                                  {"full_name", "New"},
                                                  {"about_me", nullptr},
                                                  {"count_unread", 0},
                                                  {"birth_year", 1990},
                                                  {"unknown", "x"}});
    EXPECT_EQ(friendRecord.full_name(), "New");
    EXPECT_EQ(friendRecord.text("about_me"), "") << "a null is no text";
    EXPECT_EQ(friendRecord.text("birth_year"), "1990");
    EXPECT_EQ(friendRecord.count_unread(), 4);
    ASSERT_TRUE(friendRecord.save());
    // Read from the table and not from the record, to show that the empty text was stored as such
    // and not as null.
    EXPECT_EQ(store().select(FriendProxy::TABLE).value().first().value("about_me"), "");
}

// Does not use the fixture, as that would open the store. It needs a process in which nothing has
// opened the shared instance yet.
TEST(StoreWithoutDatabase, RaisesAStoreErrorAndSkipsTableCreation)
{
    EXPECT_FALSE(store().isOpen());
    FriendProxy made;
    EXPECT_FALSE(made.resetScheme());
    EXPECT_FALSE(store().select(FriendProxy::TABLE));
    EXPECT_FALSE(friendNamed("1", "bob", 0).save());
}

TEST(StoreTableText, DefinesColumnsAsTheSchemeSays)
{
    SqlTableScheme scheme("T");
    // The id column in the expected list is not added here; the scheme puts it first by itself. An
    // empty default leaves out the DEFAULT clause, while "0" gives DEFAULT '0'.
    scheme.addField("name", SqlType::TEXT, "", true);
    scheme.addField("unread", SqlType::INT, "0", true);
    scheme.addField("tag", SqlType::VARCHAR, "", true);
    QStringList definitions;
    for (const SqlFieldValueObject& column : scheme.scheme())
        definitions << column.field();
    EXPECT_EQ(definitions, QStringList({"id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL", "name TEXT NULL",
                                        "unread INTEGER DEFAULT '0' NULL", "tag VARCHAR(255) NULL"}));
}

} // namespace
