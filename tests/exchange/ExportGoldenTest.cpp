/*
 * Checks the export writers inside the process, without the command-line tool. Each writer's bytes
 * for the shared test book are compared with its golden file, and smaller tests each pin down one
 * rule: empty books, the CSV field cut, favorite file names, shortcut files, and nickname lines.
 * Writers run against an in-memory QBuffer through written. Only the favorites and nickname tests
 * write files, under the fixture's temporary folder.
 */
#include "ImportFixture.h"
#include "TestBook.h"
#include "exchange/DelimitedTextExport.h"
#include "exchange/EudoraNicknames.h"
#include "exchange/ExportColumns.h"
#include "exchange/FavoritesExport.h"
#include "exchange/FormattedTextExport.h"
#include "exchange/NetscapeAddressBook.h"
#include "exchange/TIShortCut.h"

#include <QBuffer>
#include <QDir>
#include <functional>

namespace {

class ExportGoldenTest : public ImportFixture
{
protected:
    ExportGoldenTest() { fillTestBook(book); }

    // Runs writer against a fresh QBuffer opened for writing and returns every byte it wrote. The
    // buffer lives only for this call.
    QByteArray written(const std::function<void(QIODevice &)> &writer)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        writer(out);
        return out.data();
    }

    // The "<missing>" placeholder makes a file that was never written compare unequal to any real
    // content.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Filled by the constructor before each test, in the sorted order fillTestBook leaves it.
    EntryList book;
};

// Pairs a golden file name, relative to the golden folder, with a call that writes a book in that
// format.
struct GoldenCase
{
    const char *file;
    std::function<void(QIODevice &, const EntryList &)> write;
};

// The boolean on the delimited and formatted writers turns the heading row on. The user name given
// to the address-book writer holds markup characters, so its golden file fixes how they are
// written.
const GoldenCase kGolden[] = {
    {"book.csv", [](QIODevice &out, const EntryList &b) { DelimitedTextExport::write(out, b, false); }},
    {"book-headers.csv", [](QIODevice &out, const EntryList &b) { DelimitedTextExport::write(out, b, true); }},
    {"book.txt", [](QIODevice &out, const EntryList &b) { FormattedTextExport::write(out, b, false); }},
    {"book-headers.txt", [](QIODevice &out, const EntryList &b) { FormattedTextExport::write(out, b, true); }},
    {"book-addressbook.htm",
     [](QIODevice &out, const EntryList &b) { NetscapeAddressBook::write(out, b, "Tester <T&T>"); }},
    {"book-nicknames.txt", [](QIODevice &out, const EntryList &b) { EudoraNicknames::write(out, b); }},
};

TEST_F(ExportGoldenTest, EveryFormatMatchesItsFile)
{
    for (const GoldenCase &c : kGolden) {
        // One loop covers all six formats; SCOPED_TRACE names the one that failed.
        SCOPED_TRACE(c.file);
        EXPECT_EQ(written([&](QIODevice &out) { c.write(out, book); }), golden(QString::fromLatin1(c.file)));
    }
}

TEST_F(ExportGoldenTest, EmptyBook)
{
    EntryList none;
    // With headings and no entries, the CSV holds exactly one CRLF, the heading row's.
    const QByteArray csv = written([&](QIODevice &out) { DelimitedTextExport::write(out, none, true); });
    EXPECT_EQ(csv.count("\r\n"), 1);
    const QByteArray text = written([&](QIODevice &out) { FormattedTextExport::write(out, none, true); });
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and what follows the last line end
    // Both lines must have the same length even with no entries, so the text layout's width does
    // not depend on the data.
    EXPECT_EQ(lines[0].size(), 5988 + 1);
    EXPECT_EQ(lines[1].size(), 5988 + 1);
}

TEST_F(ExportGoldenTest, CsvCutsAtTwoHundredFiftyTwoBeforeQuoting)
{
    // A 300-character comment is cut to 252 characters and only then quoted, so the quotes do not
    // count toward the limit. The commas around it show the field sits between its neighbours.
    TPhoneBookEntry e = entryWith({{FieldId::Comment, QString(300, u'x')}});
    const QByteArray line = DelimitedTextExport::line(e);
    EXPECT_TRUE(line.contains(",\"" + QByteArray(252, 'x') + "\","));
}

TEST_F(ExportGoldenTest, FavoritesOnePerWebSiteWithCleanNames)
{
    const QString favorites = dir.filePath(u"Favorites"_s);
    ASSERT_TRUE(FavoritesExport::exportTo(favorites, u"My addresses (DO97)"_s, book).ok);
    const QDir folder(favorites + u"/My addresses (DO97)"_s);
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
              (QStringList{u"Anne-Marie O'Neil, Work,  Smith & Sons.url"_s, u"Jean Roy.url"_s}));
    // The URL keeps its ? and & unchanged, and every line ends with CRLF.
    EXPECT_EQ(readFile(folder.filePath(u"Jean Roy.url"_s)),
              "[InternetShortcut]\r\nURL=http://roy.example/?a=1&b=2\r\nIconIndex=0\r\nHotKey=0\r\n");
}

TEST(FavoriteNames, StayInsideTheirFolder)
{
    // Path separators, tab and the characters ? " * : < > | are removed. Dots survive inside a
    // name, as "....x" shows. A name left with only dots and spaces, or with nothing at all,
    // becomes "Web site".
    const std::pair<QString, QString> cases[] = {
        {u"Jean Roy, Work,  Acme"_s, u"Jean Roy, Work,  Acme"_s},
        {u"A/B?C"_s, u"ABC"_s},
        {u"..\\..\\x"_s, u"....x"_s},
        {u".."_s, u"Web site"_s},
        {u" . "_s, u"Web site"_s},
        {u"\"*:<>|"_s, u"Web site"_s},
        {u"tab\there"_s, u"tabhere"_s},
    };
    for (const auto &[name, clean] : cases)
        EXPECT_EQ(FavoritesExport::cleanName(name), clean) << name.toStdString();
}

TEST(TIShortCutTest, FileNameRules)
{
    // The constructor takes a function that maps a shell folder to its path, so Favorites and
    // Desktop are faked without touching a real profile.
    TIShortCut shortcut([](TShellFolder folder) {
        return folder == TShellFolder::sfFavorites ? u"/home/u/Favorites"_s : u"/home/u/Desktop"_s;
    });
    // A name without an extension gains ".url", while one ending in ".URL" keeps its case. Once a
    // shell folder is set, only the base name is kept and placed in that folder. An empty name
    // stays empty instead of becoming ".url".
    shortcut.setFileName(u"/tmp/site"_s);
    EXPECT_EQ(shortcut.FileName(), u"/tmp/site.url"_s);
    shortcut.setFileName(u"/tmp/other.URL"_s);
    EXPECT_EQ(shortcut.FileName(), u"/tmp/other.URL"_s);
    shortcut.setShellFolder(TShellFolder::sfFavorites);
    EXPECT_EQ(shortcut.FileName(), u"/home/u/Favorites/other.URL"_s);
    shortcut.setFileName(u"/elsewhere/news"_s);
    EXPECT_EQ(shortcut.FileName(), u"/home/u/Favorites/news.url"_s);
    shortcut.setFileName(QString());
    EXPECT_EQ(shortcut.FileName(), QString());
}

TEST(TIShortCutTest, ContentsLeaveOutEmptyValuesAndTheNormalShowCommand)
{
    // A default shortcut writes URL, IconIndex=0 and HotKey=0 only. Setting the working folder,
    // icon and window state adds each line in a fixed order, and Maximized is written as
    // ShowCommand=3.
    TIShortCut shortcut;
    shortcut.URL = u"http://a.example"_s;
    EXPECT_EQ(shortcut.contents(), "[InternetShortcut]\r\nURL=http://a.example\r\nIconIndex=0\r\nHotKey=0\r\n");
    shortcut.WorkingDir = u"/w"_s;
    shortcut.FileIcon = {u"/i.ico"_s, 2};
    shortcut.HotKey = 5;
    shortcut.WindowState = TWindowState::Maximized;
    EXPECT_EQ(shortcut.contents(), "[InternetShortcut]\r\nURL=http://a.example\r\nWorkingDirectory=/w\r\n"
                                   "IconFile=/i.ico\r\nIconIndex=2\r\nHotKey=5\r\nShowCommand=3\r\n");
}

TEST_F(ExportGoldenTest, EudoraNeedsItsNicknameFolder)
{
    QString location = dir.path();
    // directory takes location by reference and leaves it ending in '/'. Its result is later
    // joined with "Nickname/..." without adding a separator.
    const QString eudora = EudoraNicknames::directory(location);
    EXPECT_TRUE(location.endsWith(u'/'));
    // Until the Nickname subfolder exists, exportTo returns ok false with the exact CRLF-separated
    // message the tool prints.
    const ExportResult missing = EudoraNicknames::exportTo(eudora, u"My addresses (DO97)"_s, book);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, u"Unable to find \"Nickname\" path.\r\nMake sure you have Eudora Pro\r\nand verify this "
                               "folder exists.\r\n"_s);
    ASSERT_TRUE(QDir(eudora).mkdir(u"Nickname"_s));
    ASSERT_TRUE(EudoraNicknames::exportTo(eudora, u"My addresses (DO97)"_s, book).ok);
    EXPECT_EQ(readFile(eudora + u"Nickname/My addresses (DO97).txt"_s), golden(u"book-nicknames.txt"_s));
}

TEST(EudoraLines, NameOnlyNoteAndBusinessNickname)
{
    // For the personal line, alias and note both use "First Last", and the note records the name
    // as <name:...>. For the business line, the leading space of " Jean" is trimmed and the
    // company's comma and quotes are dropped from the nickname. The note still holds the company
    // name as stored.
    const TPhoneBookEntry plain = entryWith(
        {{FieldId::FirstName, u"Ann"_s}, {FieldId::LastName, u"Lee"_s}, {FieldId::EMail, u"ann@lee.example"_s}});
    EXPECT_EQ(EudoraNicknames::personalLines(plain),
              "alias \"Ann Lee\" ann@lee.example,\r\nnote \"Ann Lee\" <name:Ann Lee>\r\n");
    const TPhoneBookEntry work = entryWith({{FieldId::FirstName, u" Jean"_s},
                                            {FieldId::LastName, u"Roy"_s},
                                            {FieldId::CieName, u"Acme, \"Inc.\""_s},
                                            {FieldId::CieEMail, u"j@acme.example"_s}});
    EXPECT_EQ(EudoraNicknames::businessLines(work), "alias \"Jean Roy (Acme Inc.)\" j@acme.example,\r\n"
                                                    "note \"Jean Roy (Acme Inc.)\" <name:Acme, \"Inc.\">\r\n");
}

} // namespace
