/*
 * Runs the built command-line tool as a child process and checks its import, export and dump
 * commands from outside, through exit codes, standard error text and the files left behind. The
 * fixture gives each test a fresh temporary folder, points the child's configuration there, and
 * fixes one date format in both the child's environment and this process. Tests build books with
 * fillTestBook or saveBookFile, run the tool, then read the result back with the dump command or
 * compare its bytes with the golden files. Across the refusal cases, rejected arguments exit with
 * 2 and failures met while reading or writing exit with 1.
 */
#include "TestBook.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"
#include "support/DateFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Holds what a caller checks after one run. Standard output stays raw bytes because dump writes
// JSON there. Standard error is decoded from UTF-8 so messages can be compared as text.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

class ExchangeCliTest : public ::testing::Test
{
protected:
    // The same date format goes to the child's environment and to DateText here. A book saved in
    // this process by testBook is then read by the tool under the format it was written with.
    ExchangeCliTest()
    {
        m_env = QProcessEnvironment::systemEnvironment();
        // The child reads its configuration from this test's own temporary folder, so settings
        // from other runs or from the user cannot change results.
        m_env.insert(u"TELVANE_CONFIG_DIR"_s, m_dir.path());
        m_env.insert(u"TELVANE_DATE_FORMAT"_s, u"/MM/DD/YYYY"_s);
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    }

    // Blocks until the tool ends or 60000 ms pass, then reads both streams whole. Nothing is
    // written to the child's standard input.
    CliRun run(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral(TELVANE_CLI), args);
        p.waitForFinished(60000);
        return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed open is recorded as a test failure, but the path is still returned. The run that
    // follows then meets a missing or empty input file.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Returns "<missing>" instead of empty bytes. Output that was never written then fails a
    // golden comparison visibly instead of matching an empty expectation.
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The name is relative to the golden folder, which is fixed at build time through
    // TELVANE_GOLDEN.
    static QByteArray golden(const QString &name) { return read(QStringLiteral(TELVANE_GOLDEN "/") + name); }

    // Saves the shared test book without protection, in the fixture's date format, as book.kxd in
    // the temporary folder, and returns that path.
    QString testBook()
    {
        EntryList book;
        fillTestBook(book);
        const QString file = path(u"book.kxd"_s);
        EXPECT_TRUE(saveBookFile(file, book, Protection{}, DateText::userFormat(), false).ok);
        return file;
    }

    // Reads a book through the tool's own dump command, so checks do not depend on the book file's
    // layout. If the run fails or prints no JSON array, fromJson yields a null document whose
    // array() is empty, and the failed exit code is already recorded.
    QJsonArray dump(const QString &book)
    {
        const CliRun r = run({u"dump"_s, u"--sort"_s, u"1"_s, book});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).array();
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

TEST_F(ExchangeCliTest, ImportWithMapByIndexAndName)
{
    // Semicolon delimiters, CRLF line ends and a quoted field that contains the delimiter. The map
    // names a destination by field name (LastName, CieEMail) or by number (2). The checks below
    // show that destination 2 receives the first name. The dump is sorted, so Alpha comes before
    // Roy.
    const QString in = write(u"in.csv"_s, "Roy;Jean;\"a;b\"\r\nAlpha;Bo;x\r\n");
    const QString out = path(u"out.kxd"_s);
    const CliRun r =
        run({u"import-csv"_s, u"--delimiter"_s, u";"_s, u"--map"_s, u"1=LastName,2=2,3=CieEMail"_s, in, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The import summary is printed on standard error, not standard output.
    EXPECT_EQ(r.err.trimmed(), u"Imported 2 entries; 0 fields had characters that were replaced."_s);
    const QJsonArray entries = dump(out);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toObject()[u"LastName"_s].toString(), u"Alpha"_s);
    EXPECT_EQ(entries[1].toObject()[u"FirstName"_s].toString(), u"Jean"_s);
    EXPECT_EQ(entries[1].toObject()[u"CieEMail"_s].toString(), u"a;b"_s);
}

TEST_F(ExchangeCliTest, ImportWithHeadingsReportsReplacedCharacters)
{
    // The heading row is what lets --map auto pair each column with a field. The data row holds
    // UTF-8 text outside ASCII.
    const QString in = write(u"in.csv"_s, "Family Name,Given Name\nNow\xC3\xA1k,\xC5\xA0imon\n");
    const QString out = path(u"out.kxd"_s);
    const CliRun r = run({u"import-csv"_s, u"--header"_s, u"--map"_s, u"auto"_s, in, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.trimmed(), u"Imported 1 entry; 0 fields had characters that were replaced."_s); // Š is stored
    EXPECT_EQ(dump(out)[0].toObject()[u"FirstName"_s].toString(), u"Šimon"_s);
}

TEST_F(ExchangeCliTest, ImportRefusals)
{
    // One two-column row shared by every case. Each case must be refused before out.kxd is
    // created.
    const QString in = write(u"in.csv"_s, "a,b\r\n");
    const QString out = path(u"out.kxd"_s);
    const struct
    {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{u"import-csv"_s, u"--map"_s, u"auto"_s, in, out}, 2},                 // auto needs --header
        {{u"import-csv"_s, u"--map"_s, u"1=33"_s, in, out}, 2},                 // no such destination
        {{u"import-csv"_s, u"--map"_s, u"0=1"_s, in, out}, 2},                  // columns count from 1
        {{u"import-csv"_s, u"--map"_s, u"1=Surname"_s, in, out}, 2},            // not a field name
        {{u"import-csv"_s, in, out}, 2},                                        // no mapping
        {{u"import-csv"_s, u"--map"_s, u"3=1"_s, in, out}, 1},                  // the file has two columns
        {{u"import-csv"_s, u"--map"_s, u"1=1"_s, path(u"none.csv"_s), out}, 1}, // no file
        {{u"import-csv"_s, u"--map"_s, u"1=1"_s, m_dir.path(), out}, 1},        // a folder
    };
    // Checking out.kxd after every case catches a refusal that still leaves a partial book behind.
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(ExchangeCliTest, TextExportsMatchTheirFiles)
{
    const QString book = testBook();
    // These golden files are the same ones ExportGoldenTest compares the in-process writers with.
    // The tool's export path and the library writers must therefore produce identical bytes.
    const std::pair<const char *, const char *> cases[] = {{"csv", "book.csv"},
                                                           {"csv-headers", "book-headers.csv"},
                                                           {"text", "book.txt"},
                                                           {"text-headers", "book-headers.txt"}};
    for (const auto &[format, file] : cases) {
        // Each output is named after its format inside the temporary folder, so the four cases
        // never share a file.
        const QString out = path(QString::fromLatin1(format));
        const CliRun r = run({u"export"_s, u"--format"_s, QString::fromLatin1(format), book, out});
        ASSERT_EQ(r.exitCode, 0) << format << r.err.toStdString();
        EXPECT_EQ(read(out), golden(QString::fromLatin1(file))) << format;
    }
}

TEST_F(ExchangeCliTest, SortOrderChoosesTheEntryOrder)
{
    EntryList list;
    // The names are chosen so the two sort orders disagree: by last name Abe/Zoe leads, by first
    // name Zed/Adam leads. The list is saved in its appended order, Zed first.
    list.append(entryWith({{FieldId::LastName, u"Zed"_s}, {FieldId::FirstName, u"Adam"_s}}));
    list.append(entryWith({{FieldId::LastName, u"Abe"_s}, {FieldId::FirstName, u"Zoe"_s}}));
    const QString book = path(u"two.kxd"_s);
    ASSERT_TRUE(saveBookFile(book, list, Protection{}, DateText::userFormat(), false).ok);
    const QString out = path(u"two.csv"_s);
    // With no --sort, the export still starts with Abe, so the default order is not the order the
    // entries were saved in.
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"csv"_s, book, out}).exitCode, 0);
    EXPECT_TRUE(read(out).startsWith("\"Abe\",\"Zoe\","));
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"csv"_s, u"--sort"_s, u"12"_s, book, out}).exitCode, 0); // first name
    EXPECT_TRUE(read(out).startsWith("\"Zed\",\"Adam\","));
    // An unknown sort number is a usage error, exit 2, like the other argument refusals.
    EXPECT_EQ(run({u"export"_s, u"--format"_s, u"csv"_s, u"--sort"_s, u"20"_s, book, out}).exitCode, 2);
}

TEST_F(ExchangeCliTest, AddressBookBookmarksFavoritesNicknamesAndWorkbook)
{
    const QString book = testBook();

    const QString addressBook = path(u"address.htm"_s);
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"netscape"_s, book, addressBook}).exitCode, 0);
    // Splitting into lines lets one line be dropped from both sides before comparing. The size
    // check first makes sure index 5 is the same line in each.
    QList<QByteArray> lines = read(addressBook).split('\n');
    QList<QByteArray> expected = golden(u"book-addressbook.htm"_s).split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    lines.removeAt(5); // the heading names the user running the test
    expected.removeAt(5);
    EXPECT_EQ(lines, expected);

    // The bookmarks export adds to an existing file, so one is seeded from a golden file first.
    // The check after it shows the untouched original kept as bookmark.bak beside it.
    const QString bookmarks = write(u"bookmark.htm"_s, golden(u"bookmarks-before.htm"_s));
    ASSERT_EQ(
        run({u"export"_s, u"--format"_s, u"bookmarks"_s, u"--folder-name"_s, u"Friends"_s, book, bookmarks}).exitCode,
        0);
    EXPECT_EQ(read(path(u"bookmark.bak"_s)), golden(u"bookmarks-before.htm"_s));
    // Only the opening of the new folder heading is matched, up to the parenthesis. The rest of
    // that heading is not compared.
    EXPECT_TRUE(read(bookmarks).contains("<DT><H3 ADD_DATE=\"000000000\">Friends ("));

    const QString favorites = path(u"Favorites"_s);
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"favorites"_s, book, favorites}).exitCode, 0);
    // Without --folder-name the setting's default names the folder.
    EXPECT_EQ(QDir(favorites + u"/My addresses (DO97)"_s).entryList(QDir::Files).size(), 2);

    // The nickname export needs a Nickname subfolder that already exists. The first run is refused
    // with exit 1 and that message. After mkdir, the output file inside it is named after
    // --folder-name.
    const QString eudora = path(u"Eudora"_s);
    QDir().mkpath(eudora);
    const CliRun missing = run({u"export"_s, u"--format"_s, u"eudora"_s, book, eudora});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"Unable to find \"Nickname\" path."_s));
    QDir(eudora).mkdir(u"Nickname"_s);
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"eudora"_s, u"--folder-name"_s, u"Pals"_s, book, eudora}).exitCode, 0);
    EXPECT_EQ(read(eudora + u"/Nickname/Pals.txt"_s), golden(u"book-nicknames.txt"_s));

    const QString workbook = path(u"book.xlsx"_s);
    // Only the zip signature at the start is checked; the workbook's contents are not compared.
    ASSERT_EQ(run({u"export"_s, u"--format"_s, u"xlsx"_s, book, workbook}).exitCode, 0);
    EXPECT_TRUE(read(workbook).startsWith("PK"));
}

TEST_F(ExchangeCliTest, ExportRefusals)
{
    const QString book = testBook();
    // An unknown format and a missing --format are usage errors (2). A missing book and an
    // unreachable destination folder fail with 1.
    EXPECT_EQ(run({u"export"_s, u"--format"_s, u"pdf"_s, book, path(u"x"_s)}).exitCode, 2);
    EXPECT_EQ(run({u"export"_s, book, path(u"x"_s)}).exitCode, 2);
    EXPECT_EQ(run({u"export"_s, u"--format"_s, u"csv"_s, path(u"none.kxd"_s), path(u"x"_s)}).exitCode, 1);
    // A bookmarks export to a file that does not exist is aborted instead of creating the file.
    const CliRun noBookmarks = run({u"export"_s, u"--format"_s, u"bookmarks"_s, book, path(u"none.htm"_s)});
    EXPECT_EQ(noBookmarks.exitCode, 1);
    EXPECT_TRUE(noBookmarks.err.contains(u"Export is aborted."_s));
    EXPECT_EQ(run({u"export"_s, u"--format"_s, u"csv"_s, book, path(u"no/such/folder.csv"_s)}).exitCode, 1);
    // A pipe where the export would go is not replaced by a file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"pipe.csv"_s)).constData(), 0600), 0);
    const CliRun toPipe = run({u"export"_s, u"--format"_s, u"csv"_s, book, path(u"pipe.csv"_s)});
    EXPECT_EQ(toPipe.exitCode, 1);
    EXPECT_TRUE(toPipe.err.contains(u"is a named pipe, not a regular file"_s)) << toPipe.err.toStdString();
    EXPECT_FALSE(QFileInfo(path(u"pipe.csv"_s)).isFile());
}

} // namespace
