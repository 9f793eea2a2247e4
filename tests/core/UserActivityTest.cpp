/*
 * Writes user state through the UserActivity and LanguageManager singletons and reads it back
 * through the same accessors. The account tests call base::destroyInstances() between saving and
 * loading, so the second getInstance() has to rebuild its state from storage. They then read the
 * preferences file as raw bytes to see in what form the password was written. The first case needs
 * storage that nothing has written to yet.
 */
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "messenger/models/FriendModel.h"
#include "platform/base/Instance.h"
#include "platform/storage/Preferences.h"
#include "support/Testing.h"

#include <QFile>

using core::UserActivity;
using manager::LanguageManager;

TEST(UserActivity, NothingStoredGivesTheDefaults)
{
    const UserActivity& store = UserActivity::getInstance();
    EXPECT_TRUE(store.getAudioClickPref());
    EXPECT_EQ(store.getMobileId(), "");
    EXPECT_EQ(store.getLowPower(), 0);
    EXPECT_EQ(store.getFontSize(), 0);
    EXPECT_EQ(store.getIconSize(), 0);
    EXPECT_FALSE(store.getCustomer());
    EXPECT_FALSE(store.getLastViewed());
    EXPECT_FALSE(store.getLastProgram());
    EXPECT_FALSE(store.getMirunUser());
    EXPECT_EQ(LanguageManager::instance().getLanguage(), (manager::Language{"Default", "en_US"}));
    EXPECT_EQ(LanguageManager::instance().getSelectedIndex(), 0);
}

TEST(UserActivity, CustomerComesBackFreshWithItsPasswordWhichIsNeverStoredInTheClear)
{
    auto customer = model::make<model::Customer>();
    customer->customer_id("42");
    customer->password("s3cret-p4ss");
    UserActivity::getInstance().saveCustomer(customer.get());
    base::destroyInstances();

    const auto first = UserActivity::getInstance().getCustomer();
    // Two reads give two separate objects, so changing the id of the first to "changed" leaves the
    // stored "42" as it was.
    const auto second = UserActivity::getInstance().getCustomer();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->password(), "s3cret-p4ss");
    first->customer_id("changed");
    EXPECT_EQ(UserActivity::getInstance().getCustomer()->customer_id(), "42");

    QFile file(storage::Preferences::instance().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-p4ss"));
}

TEST(UserActivity, MessengerAccountComesBackWithItsSealedPasswordAndNullForWhatItLacked)
{
    messenger::FriendModel user;
    user.account_id("acc-7");
    user.email("mia@example.org");
    user.password("m1run-s3cret");
    UserActivity::getInstance().saveMirunUser(&user);
    base::destroyInstances();

    const auto stored = UserActivity::getInstance().getMirunUser();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->account_id(), "acc-7");
    EXPECT_EQ(stored->password(), "m1run-s3cret");
    // A name that was not set before saving comes back as a null QString; comparing with "" would
    // not tell null from empty.
    EXPECT_TRUE(stored->full_name().isNull());
    QFile file(storage::Preferences::instance().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("m1run-s3cret"));

    // Saving null removes the stored account, so the next read gives a null pointer.
    UserActivity::getInstance().saveMirunUser(nullptr);
    EXPECT_FALSE(UserActivity::getInstance().getMirunUser());
}

TEST(UserActivity, SavesPreferencesAndLanguage)
{
    UserActivity::getInstance().saveAudioClickPref(false);
    EXPECT_FALSE(UserActivity::getInstance().getAudioClickPref());

    QSignalSpy changed(&LanguageManager::instance(), &LanguageManager::LanguageEventChange);
    LanguageManager::instance().saveLanguage(manager::Language{QString::fromUtf8("中文"), "zh_CN"});
    EXPECT_EQ(LanguageManager::instance().getSelectedIndex(), 1);
    LanguageManager::instance().saveLanguage(manager::Language{"Fr", "fr_FR"});
    // A language outside the known list gives index -1 but is still saved and still signalled.
    // Saving nullopt returns to en_US and signals too, which makes three signals for three saves.
    EXPECT_EQ(LanguageManager::instance().getSelectedIndex(), -1);
    LanguageManager::instance().saveLanguage(std::nullopt);
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(LanguageManager::instance().getLanguage().value, "en_US");
}
