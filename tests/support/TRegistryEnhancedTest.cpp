/*
 * Tests TRegistryEnhanced, which keeps values in per-root files inside the folder given to its
 * constructor. make builds a new object on the same folder each time, so reading through a second
 * object proves a value reached the file, not just memory.
 */
#include "support/TRegistryEnhanced.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Registry : public ::testing::Test
{
protected:
    // Access defaults to full, so tests set it only when checking limits.
    TRegistryEnhanced make(const QString &key, TRegistryEnhanced::TAccess access = TRegistryEnhanced::kAllAccess)
    {
        TRegistryEnhanced reg(m_dir.path());
        reg.setKey(key);
        reg.setAccess(access);
        return reg;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Registry, ValuesKeepTheirType)
{
    TRegistryEnhanced reg = make(QStringLiteral("Software\\Telvane\\Telvane 97"));
    const QList<QVariant> values = {
        QVariant(42),
        QVariant(-7),
        QVariant(5000000000LL),
        QVariant(2.85),
        QVariant(true),
        QVariant(false),
        QVariant(QStringLiteral("2.85.0.0")),
        QVariant(QStringLiteral("int:7")), // a text that looks like a tagged value stays text
        QVariant(QString()),
        QVariant(QStringLiteral("Zoë; a=b\\c\r\nsecond line")),
        QVariant(QDate(1961, 3, 7)),
        QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7), Qt::UTC)),
        QVariant(QByteArray("\x00\x01\xFF", 3)),
    };
    for (int i = 0; i < values.size(); ++i)
        reg.WriteValue(QStringLiteral("Value%1").arg(i), values[i]);

    TRegistryEnhanced again = make(QStringLiteral("Software\\Telvane\\Telvane 97"));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant got = again.ReadValue(QStringLiteral("Value%1").arg(i));
        // The type must come back too: an int stays int and a date stays QDate, not text.
        EXPECT_EQ(got.metaType(), values[i].metaType()) << i;
        EXPECT_EQ(got, values[i]) << i;
    }
    // A name never written reads as an invalid QVariant.
    EXPECT_FALSE(again.ReadValue(QStringLiteral("Missing")).isValid());
}

TEST_F(Registry, NamesCarrySubKeysAndTheKeyIsTrimmed)
{
    // Leading and trailing backslashes are trimmed from the key, and backslashes in a value name
    // address subkeys.
    make(QStringLiteral("\\Software\\Telvane\\")).WriteValue(QStringLiteral("Sub\\Sub2\\Version"), 285);
    EXPECT_EQ(make(QStringLiteral("Software\\Telvane\\Sub\\Sub2")).ReadValue(QStringLiteral("Version")), 285);
    EXPECT_EQ(make(QStringLiteral("Software")).ReadValue(QStringLiteral("Telvane\\Sub\\Sub2\\Version")), 285);
    EXPECT_FALSE(make(QStringLiteral("Software\\Telvane")).ReadValue(QStringLiteral("Version")).isValid());
    EXPECT_EQ(make(QStringLiteral("Software\\Telvane")).key(), "Software\\Telvane");
    // An empty name is the key's unnamed value.
    make(QStringLiteral("Software")).WriteValue(QString(), QStringLiteral("unnamed"));
    EXPECT_EQ(make(QStringLiteral("Software")).ReadValue(QString()), "unnamed");
    // Sub2 has a named value but no unnamed one.
    EXPECT_EQ(make(QStringLiteral("Software\\Telvane\\Sub\\Sub2")).ReadValue(QString()), QVariant());
}

TEST_F(Registry, NothingWithoutKeyOrAccess)
{
    // With no key, or with read or execute access alone, the writes are dropped without error.
    make(QString()).WriteValue(QStringLiteral("Version"), 1);
    make(QStringLiteral("K"), TRegistryEnhanced::kRead).WriteValue(QStringLiteral("Version"), 2);
    make(QStringLiteral("K"), TRegistryEnhanced::kExecute).WriteValue(QStringLiteral("Version"), 3);
    EXPECT_FALSE(make(QStringLiteral("K")).ReadValue(QStringLiteral("Version")).isValid());
    EXPECT_FALSE(make(QString()).ReadValue(QStringLiteral("Version")).isValid());

    make(QStringLiteral("K"), TRegistryEnhanced::kWrite).WriteValue(QStringLiteral("Version"), 4);
    // Write access alone cannot read back, while read access sees the value written.
    EXPECT_FALSE(make(QStringLiteral("K"), TRegistryEnhanced::kWrite).ReadValue(QStringLiteral("Version")).isValid());
    EXPECT_EQ(make(QStringLiteral("K"), TRegistryEnhanced::kRead).ReadValue(QStringLiteral("Version")), 4);
}

TEST_F(Registry, RootKeysAreSeparate)
{
    TRegistryEnhanced user = make(QStringLiteral("K"));
    EXPECT_EQ(user.rootKey(), TRegistryEnhanced::hkCurrentUser);
    user.WriteValue(QStringLiteral("V"), QStringLiteral("user"));
    TRegistryEnhanced machine = make(QStringLiteral("K"));
    // Each root key uses its own file, so a value under the user root is not visible under the
    // machine root.
    machine.setRootKey(TRegistryEnhanced::hkLocalMachine);
    EXPECT_FALSE(machine.ReadValue(QStringLiteral("V")).isValid());
    machine.WriteValue(QStringLiteral("V"), QStringLiteral("machine"));
    EXPECT_EQ(user.ReadValue(QStringLiteral("V")), "user");
    EXPECT_EQ(machine.ReadValue(QStringLiteral("V")), "machine");
    EXPECT_NE(user.fileOf(TRegistryEnhanced::hkCurrentUser), user.fileOf(TRegistryEnhanced::hkLocalMachine));
}

TEST_F(Registry, HandWrittenAndDamagedValuesReadAsText)
{
    TRegistryEnhanced reg = make(QStringLiteral("K"));
    {
        // QSettings writes its file at the latest when destroyed at the end of this block, before
        // reg reads it.
        QSettings ini(reg.fileOf(TRegistryEnhanced::hkCurrentUser), QSettings::IniFormat);
        ini.setValue(QStringLiteral("K/Plain"), QStringLiteral("typed by hand"));
        ini.setValue(QStringLiteral("K/BadInt"), QStringLiteral("int:12x"));
        ini.setValue(QStringLiteral("K/BadDate"), QStringLiteral("date:1961-13-45"));
    }
    EXPECT_EQ(reg.ReadValue(QStringLiteral("Plain")), "typed by hand");
    // A malformed tagged value is not dropped but reads back as its literal text.
    EXPECT_EQ(reg.ReadValue(QStringLiteral("BadInt")), "int:12x");
    EXPECT_EQ(reg.ReadValue(QStringLiteral("BadDate")), "date:1961-13-45");
}

TEST_F(Registry, UnwritableFolderIsSilent)
{
    const QString blocker = m_dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A regular file sits where the folder should be, so nothing can be created inside it.
    TRegistryEnhanced reg(blocker + QStringLiteral("/inside"));
    reg.setKey(QStringLiteral("K"));
    reg.WriteValue(QStringLiteral("V"), 1);
    EXPECT_FALSE(QFileInfo::exists(reg.fileOf(TRegistryEnhanced::hkCurrentUser)));
    TRegistryEnhanced other(blocker + QStringLiteral("/inside"));
    other.setKey(QStringLiteral("K"));
    other.setRootKey(TRegistryEnhanced::hkUsers);
    // The failed write neither throws nor leaves a value for another object to read.
    EXPECT_FALSE(other.ReadValue(QStringLiteral("V")).isValid());
}

TEST(RegistryFolder, DefaultsToThePerUserConfigurationFolder)
{
    TRegistryEnhanced reg;
    // A default-constructed object uses a per-user configuration folder with one ini file per
    // root.
    EXPECT_TRUE(reg.fileOf(TRegistryEnhanced::hkCurrentUser).endsWith(QStringLiteral("/Telvane 97/CurrentUser.ini")))
        << reg.fileOf(TRegistryEnhanced::hkCurrentUser).toStdString();
}
