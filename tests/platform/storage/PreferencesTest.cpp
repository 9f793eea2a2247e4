/*
 * Checks that preferences and sealed secrets survive a restart and cope with damaged files. A
 * restart is played by destroying the instances, after which the next use has to read the disk
 * again. Damage is done by overwriting a file directly; the storage must then move the damaged
 * file aside with its bytes intact and carry on as if there were none.
 */
#include "platform/storage/Preferences.h"
#include "platform/base/Instance.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Secret.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

using storage::Preferences;

TEST(Preferences, EveryWriteIsOnDiskPrivateAndReadByTheNextRun)
{
    Preferences::instance().setValue("zelvo-fontsize", 24);
    Preferences::instance().setValue("zelvo-language", {{"value", "zh_CN"}});
    // Written over an object, null must win and still read as null in the next run.
    Preferences::instance().setValue("zelvo-language", nullptr);
    const QString path = Preferences::instance().filePath();
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // No permission bit for the group or for others may be set.
    EXPECT_EQ(QFile::permissions(path) & others, 0);

    base::destroyInstances();
    EXPECT_EQ(Preferences::instance().value("zelvo-fontsize"), 24);
    EXPECT_TRUE(Preferences::instance().value("zelvo-language").is_null());
}

TEST(Preferences, DamagedFileIsSetAsideAndReadsAsEmpty)
{
    // Asked for first, because the file has to be overwritten while no instance holds the old
    // values.
    const QString path = Preferences::instance().filePath();
    base::destroyInstances();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"zelvo-fontsize\": 2");
    file.close();

    // This first use creates the new instance, which meets the damaged file; the search for the
    // copy set aside must come after it.
    EXPECT_TRUE(Preferences::instance().value("zelvo-fontsize").is_null());
    const QStringList aside = QDir(QFileInfo(path).path()).entryList({"preferences.json.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).path() + '/' + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{\"zelvo-fontsize\": 2");
}

TEST(Secret, SealsUnderThisInstallationsKeyAndRefusesDamage)
{
    const QString sealed = storage::Secret::seal(QString::fromUtf8("pässwörd"));
    EXPECT_FALSE(sealed.contains("pässwörd"));
    EXPECT_EQ(storage::Secret::open(sealed), QString::fromUtf8("pässwörd"));

    QString damaged = sealed;
    // Swaps one character for another base64 letter, so the text still decodes and the refusal
    // must come from the check on its content.
    damaged[5] = damaged[5] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(storage::Secret::open(damaged));
    EXPECT_FALSE(storage::Secret::open("not base64 !"));
    EXPECT_FALSE(storage::Secret::open(""));
}

TEST(Secret, DamagedKeyIsSetAsideAndWhatItSealedReadsAsAbsent)
{
    // Sealed under the good key, before the key file is overwritten.
    const QString sealed = storage::Secret::seal("kept-secret");
    const QString keyPath = storage::preferencesFolder() + "/key";
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();

    // Opening reads the damaged key, and that is what sets it aside.
    EXPECT_FALSE(storage::Secret::open(sealed));
    const QStringList aside = QDir(storage::preferencesFolder()).entryList({"key.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(storage::preferencesFolder() + '/' + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "short");
    // Sealing and opening work again after the damage, though what the old key sealed stays lost.
    EXPECT_EQ(storage::Secret::open(storage::Secret::seal("fresh")), "fresh");
}
