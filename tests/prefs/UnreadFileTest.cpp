/*
 * Tests UnreadFile::moveAside. It renames a file to the first free name among ".old", ".old.2",
 * ".old.3" and so on beside it, and reports the name it chose. When the rename fails, the file
 * stays where it is and the notice explains why.
 */
#include "prefs/UnreadFile.h"

#include "RawRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UnreadFile, MovesAsideUnderAFreeNameAndNeverReplacesAnEarlierCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.kxi");
    const QStringList expectedNames = {path + ".old", path + ".old.2", path + ".old.3"};
    // Each round writes new content to the same path and moves it aside. The earlier copies hold
    // the lower names, so each round must take the next one.
    for (int i = 0; i < expectedNames.size(); ++i) {
        const QByteArray content = "generation " + QByteArray::number(i);
        Raw::writeFile(path, content);
        const UnreadFile::Outcome outcome = UnreadFile::moveAside(path);
        EXPECT_TRUE(outcome.moved);
        EXPECT_EQ(outcome.keptAs, expectedNames[i]);
        EXPECT_EQ(outcome.notice, "The file is kept as \"" + expectedNames[i] + "\".");
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(Raw::readFile(expectedNames[i]), content);
    }
    // After three rounds, the first copy still holds its own content: no later move wrote over it.
    EXPECT_EQ(Raw::readFile(expectedNames[0]), "generation 0");
}

TEST(UnreadFile, AFileThatCannotBeMovedStaysAndSaysWhy)
{
    QTemporaryDir dir;
    // The "gone" folder does not exist inside the temporary folder, so the rename cannot succeed.
    const QString path = dir.filePath("gone/Telvane 97.cfg");
    const UnreadFile::Outcome outcome = UnreadFile::moveAside(path);
    EXPECT_FALSE(outcome.moved);
    EXPECT_TRUE(outcome.keptAs.isEmpty());
    // The reason given by the system sits between these fixed parts, so only the start and end of
    // the notice are checked.
    EXPECT_TRUE(outcome.notice.startsWith("The file could not be kept under another name ("));
    EXPECT_TRUE(outcome.notice.endsWith("it is left as it is and nothing is written over it."));
}
