/*
 * Checks NetscapeBookmarks. exportTo adds a folder of the book's web links to an existing bookmark
 * file, and keeps the old file beside it with a .bak extension. insertFolder places folder text
 * within a file's bytes, and folder builds that text. The fixture fills the test book and writes
 * input files into the ImportFixture directory, and results are compared with golden files. A
 * fixed Stamp keeps the folder titles the same on every run.
 */
#include "ImportFixture.h"
#include "TestBook.h"
#include "exchange/NetscapeBookmarks.h"

namespace {

// Date and time written into the folder title, in parentheses after the folder name.
const NetscapeBookmarks::Stamp kStamp{"12/13/2026", "1:02:03 AM"};

class BookmarksTest : public ImportFixture
{
protected:
    BookmarksTest() { fillTestBook(book); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A missing file reads as <missing>, so it is told apart from an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    EntryList book;
};

TEST_F(BookmarksTest, FolderGoesAfterTheLineThatFollowsTheFirstDLLineAndTheOldFileIsKept)
{
    const QByteArray before = golden(u"bookmarks-before.htm"_s);
    const QString path = write(u"bookmark.htm"_s, before);
    ASSERT_TRUE(NetscapeBookmarks::exportTo(path, book, "My addresses (DO97)", kStamp).ok);
    EXPECT_EQ(read(path), golden(u"bookmarks-after.htm"_s));
    // The backup holds the file as it was before the export.
    EXPECT_EQ(read(dir.filePath(u"bookmark.bak"_s)), before);
}

TEST_F(BookmarksTest, ExportingTwiceAddsTwoFolders)
{
    const QString path = write(u"bookmark.htm"_s, golden(u"bookmarks-before.htm"_s));
    ASSERT_TRUE(NetscapeBookmarks::exportTo(path, book, "First", kStamp).ok);
    // A different stamp, so the two folder headings can be found separately.
    ASSERT_TRUE(NetscapeBookmarks::exportTo(path, book, "Second", {"12/14/2026", "2:00:00 PM"}).ok);
    const QByteArray after = read(path);
    const qsizetype second = after.indexOf("<DT><H3 ADD_DATE=\"000000000\">Second (12/14/2026, 2:00:00 PM)</H3>");
    const qsizetype first = after.indexOf("<DT><H3 ADD_DATE=\"000000000\">First (12/13/2026, 1:02:03 AM)</H3>");
    ASSERT_GE(second, 0);
    ASSERT_GE(first, 0);
    EXPECT_LT(second, first); // the newer folder goes in at the same place, before the older one
}

TEST_F(BookmarksTest, MissingFileAbortsWithoutWritingAnything)
{
    const QString path = dir.filePath(u"none.htm"_s);
    const ExportResult result = NetscapeBookmarks::exportTo(path, book, "X", kStamp);
    EXPECT_FALSE(result.ok);
    // The message names the full path with CRLF breaks. Neither the file nor a backup is created.
    EXPECT_EQ(result.message, u"Unable to find file:\r\n"_s + path + u"\r\n\r\nExport is aborted."_s);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"none.bak"_s)));
}

TEST(BookmarkInsertion, Rules)
{
    const QByteArray folder = "F\r\n";
    // The folder goes after the line that follows the first <DL> line, and every line break comes
    // out as CRLF.
    EXPECT_EQ(NetscapeBookmarks::insertFolder("a\n<DL><p>\nb\nc\n", folder), "a\r\n<DL><p>\r\nb\r\nF\r\nc\r\n");
    // With no line after <DL>, or no <DL> at all, the folder goes at the end, after a CRLF that
    // closes the last line. An empty file gets the folder alone.
    EXPECT_EQ(NetscapeBookmarks::insertFolder("<DL>", folder), "<DL>\r\nF\r\n");
    EXPECT_EQ(NetscapeBookmarks::insertFolder("no list\r\nhere", folder), "no list\r\nhere\r\nF\r\n");
    EXPECT_EQ(NetscapeBookmarks::insertFolder("", folder), "F\r\n");
}

TEST(BookmarkLinks, OnlyRealWebSitesCount)
{
    EntryList book;
    // A web site made of the scheme alone, in any letter case, gives no link; B and C keep theirs.
    book.append(entryWith({{FieldId::LastName, u"A"_s}, {FieldId::WebSite, u"hTtP://"_s}}));
    book.append(entryWith({{FieldId::LastName, u"B"_s}, {FieldId::WebSite, u"http://b"_s}}));
    book.append(entryWith({{FieldId::LastName, u"C"_s},
                           {FieldId::Town, u"Paris"_s},
                           {FieldId::Country, u"France"_s},
                           {FieldId::WebSite, u"http://c"_s}}));
    book.sortBy(SortKeys::LastName);
    const QByteArray folder = NetscapeBookmarks::folder(book, "F", kStamp);
    EXPECT_FALSE(folder.contains("hTtP://"));
    EXPECT_TRUE(
        folder.contains("\"http://b\" ADD_DATE=\"000000000\" LAST_VISIT=\"0\" LAST_MODIFIED=\"0\"> B</A>\r\n<DD>\r\n"));
    // With Town and Country set, the description reads Lives in Paris (France). B, with neither
    // set, gets an empty <DD> line.
    EXPECT_TRUE(folder.contains(" C</A>\r\n<DD>Lives in Paris (France).\r\n"));
}

} // namespace
