/*
 * Checks how ConfigLocation picks the settings folder and names its file. An explicit folder wins.
 * The program folder comes next, but only when the flag passed with it is true. Otherwise folder()
 * creates and returns a subfolder of the given config root. isWritableFolder accepts only existing
 * directories, and configFilePath takes its folder from an environment variable, which the test
 * puts back afterwards.
 */
#include "platform/ConfigLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ConfigLocation, OverrideThenProgramFolderThenUserFolder)
{
    QTemporaryDir root;
    const QString program = root.filePath("program");
    const QString mine = root.filePath("mine");
    const QString config = root.filePath("home/.config");
    const QString user = config + "/Telvane 97";

    EXPECT_EQ(ConfigLocation::folder(mine, program, true, config), mine);
    EXPECT_EQ(ConfigLocation::folder(mine, program, false, config), mine);
    EXPECT_EQ(ConfigLocation::folder("", program, true, config), program);
    // Answering with the program folder must not create the user folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(user));

    EXPECT_EQ(ConfigLocation::folder("", program, false, config), user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    // An empty program folder falls through to the user folder even when the flag is true.
    EXPECT_EQ(ConfigLocation::folder("", "", true, config), user);
}

TEST(ConfigLocation, OnlyExistingFoldersAreWritable)
{
    QTemporaryDir root;
    QFile file(root.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(ConfigLocation::isWritableFolder(root.path()));
    EXPECT_FALSE(ConfigLocation::isWritableFolder(root.filePath("gone")));
    EXPECT_FALSE(ConfigLocation::isWritableFolder(file.fileName()));
    EXPECT_FALSE(ConfigLocation::isWritableFolder(""));
}

TEST(ConfigLocation, EnvironmentOverrideNamesTheFile)
{
    QTemporaryDir dir;
    // qgetenv returns a null array when the variable is unset, and that decides whether the
    // restore below unsets it or puts the old value back.
    const QByteArray saved = qgetenv(ConfigLocation::FolderVariable);
    qputenv(ConfigLocation::FolderVariable, dir.path().toLocal8Bit());
    EXPECT_EQ(ConfigLocation::configFilePath(), dir.path() + "/Telvane 97.cfg");
    if (saved.isNull())
        qunsetenv(ConfigLocation::FolderVariable);
    else
        qputenv(ConfigLocation::FolderVariable, saved);
}
