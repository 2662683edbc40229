/*
 * Runs the command-line program as a child process on a small book that SetUp writes, turns each
 * PDF it makes into layout text with pdftotext, and checks exit codes, standard output, page
 * counts and which names appear. The book holds Cole, Abel and Baker in that file order, so any
 * ordering or selection seen in the output comes from the program's own sorting and filtering.
 * Each test calls run, which keeps the child's output in m_out and m_err, then reads the file at
 * out() through text or pageCount. In these tables, exit code 0 prints, 1 prints nothing and
 * writes no file, and 2 comes only from option values or combinations the program refuses.
 */
#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/TBookPreferences.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// telvane-cli print and envelope, read back through the PDF's text.
class PrintCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every check reads the PDF back through pdftotext, so without it the test is skipped
        // instead of failing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        m_env = QProcessEnvironment::systemEnvironment();
        // Both variables reach every child because run hands m_env to its QProcess.
        m_env.insert("TELVANE_CONFIG_DIR", m_dir.path());
        m_env.insert("TELVANE_DATE_FORMAT", "/MM/DD/YYYY");

        EntryList list;
        // Abel alone has an address, a postal code and a company, which the cover and envelope
        // checks look for.
        TPhoneBookEntry abel = entryWith({{FieldId::LastName, "Abel"},
                                          {FieldId::FirstName, "Ann"},
                                          {FieldId::Street1, "1 Main St"},
                                          {FieldId::Town, "Springfield"},
                                          {FieldId::PostalCode, "62701"},
                                          {FieldId::CieName, "Acme"}});
        // Flag 0 is named Friends below and is selected with --flags 1, so that case prints Abel's
        // page while the unnamed flag 2 prints only the cover.
        abel.setFlag(0, true);
        // Appended as Cole, Abel, Baker so that last-name order differs from file order; --entry 1
        // in Envelopes resolves to Abel, first by last name, not the first appended.
        list.append(entryWith({{FieldId::LastName, "Cole"}}));
        list.append(abel);
        list.append(entryWith({{FieldId::LastName, "Baker"}, {FieldId::Phone1, "555-0101"}}));
        m_book = m_dir.filePath("team.kxd");
        // ASSERT stops the test here, since every case reads this book.
        ASSERT_TRUE(saveBookFile(m_book, list, Protection(), DateFormat(), false).ok);
        // The title, the flag name and two sender lines go into the preferences file beside the
        // book; PersAddress[1] stays empty.
        TBookPreferences prefs = TBookPreferences::defaults(QDateTime::currentDateTime());
        prefs.PhoneBookTitle.setText(QStringLiteral("Team Book"));
        prefs.FlagNames[0].setText(QStringLiteral("Friends"));
        prefs.PersAddress[0].setText(QStringLiteral("Pat Owner"));
        prefs.PersAddress[2].setText(QStringLiteral("7 Home Rd"));
        ASSERT_TRUE(BookPreferencesFile::writeFile(BookPreferencesFile::pathForBook(m_book), prefs,
                                                   QDateTime::currentDateTime())
                        .ok());
    }

    // Starts the program with m_env, waits up to 60 seconds, stores both output streams for the
    // assertions that follow and returns the exit code; each call overwrites m_out and m_err.
    int run(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral(TELVANE_CLI), args);
        p.waitForFinished(60000);
        m_err = QString::fromUtf8(p.readAllStandardError());
        m_out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }
    QString text(const QString &pdf)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // pdftotext ends each page with a form feed, so counting them gives the page count.
    int pageCount(const QString &pdf) { return text(pdf).count(QLatin1Char('\f')); }
    // Every test writes to this one path, which is why the loops remove it before each run.
    QString out() const { return m_dir.filePath("out.pdf"); }

    // The book, its preferences, the PDFs, the FIFO and the folder all live here and are deleted
    // with the fixture.
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QString m_book;
    QString m_err;
    QString m_out;
};

TEST_F(PrintCliTest, AddressBookPagesInLastNameOrder)
{
    // Four sheets: the cover plus one page for each of the initials A, B and C.
    ASSERT_EQ(run({"print", "--style", "2", "--pdf", out(), m_book}), 0) << m_err.toStdString();
    EXPECT_EQ(m_out, "4 sheets printed\n");
    const QString pdf = text(out());
    EXPECT_EQ(pageCount(out()), 4); // cover, A, B, C
    EXPECT_TRUE(pdf.contains("Personal"));
    EXPECT_TRUE(pdf.contains("Team Book"));
    EXPECT_TRUE(pdf.contains("Abel, Ann") || pdf.contains("Ann Abel"));
    EXPECT_TRUE(pdf.contains("Springfield 62701") || pdf.contains("62701 Springfield"));
    EXPECT_TRUE(pdf.contains("- Page 3 -"));
    // Abel comes before Baker, and Baker before Cole, in the text, although the file stores Cole
    // first.
    EXPECT_LT(pdf.indexOf("Abel"), pdf.indexOf("Baker"));
    EXPECT_LT(pdf.indexOf("Baker"), pdf.indexOf("Cole"));
}

TEST_F(PrintCliTest, ExitCodesAndWhatIsPrinted)
{
    // pages -1 means the run must leave no file and must write to stderr, and an empty absent
    // skips the absence check. With the cover as page 1, A is page 2, B page 3 and C page 4, so
    // 3-4 prints Baker and Cole but not Abel, and 9-9 lies past the end.
    const struct
    {
        QStringList options;
        int exitCode;
        int pages; // -1: no file
        const char *present;
        const char *absent;
    } cases[] = {
        {{"--style", "3", "--pages", "3-4"}, 0, 2, "Baker", "Abel"},
        {{"--style", "3", "--pages", "9-9"}, 1, -1, "", ""},
        {{"--style", "3", "--pages", "3-0"}, 0, 1, "Baker", "Cole"},  // To below From becomes From
        {{"--style", "3", "--pages", "0"}, 0, 1, "Personal", "Abel"}, // From below 1 becomes 1
        {{"--style", "3", "--pages", "3-"}, 0, 2, "Cole", "Abel"},    // an empty To is the last page
        {{"--style", "5", "--letters", "cz"}, 0, 1, "Cole", "Baker"},
        {{"--style", "5", "--letters", "Z"}, 1, -1, "", ""},
        {{"--style", "2", "--flags", "1"}, 0, 2, "Abel", "Baker"},
        {{"--style", "2", "--flags", "2"}, 0, 1, "Personal", "Abel"}, // flag 2 has no name: the cover alone
        {{"--style", "2", "--flags", ""}, 1, -1, "", ""},
        {{"--style", "4"}, 0, 3, "Baker", ""},
        {{"--style", "6", "--letters", "B"}, 0, 1, "Baker", ""},
        {{"--style", "1", "--flags", "2"}, 0, 1, "555-0101 ", ""}, // no filters in the pocket style
        {{"--style", "7"}, 2, -1, "", ""},
        {{"--style", "2", "--pages", "x"}, 2, -1, "", ""},
        {{"--style", "2", "--flags", "13"}, 2, -1, "", ""},
        {{"--style", "2", "--pages", "1-2", "--letters", "A"}, 2, -1, "", ""},
        {{"--style", "1", "--letters", "A"}, 2, -1, "", ""},
    };
    // Removing the file first keeps a PDF from an earlier case from passing this case's checks.
    for (const auto &c : cases) {
        QFile::remove(out());
        const QString what = c.options.join(' ');
        EXPECT_EQ(run(QStringList{"print"} + c.options + QStringList{"--pdf", out(), m_book}), c.exitCode)
            << what.toStdString() << " " << m_err.toStdString();
        // Cases that expect no file also expect an explanation on stderr.
        if (c.pages < 0) {
            EXPECT_FALSE(QFile::exists(out())) << what.toStdString();
            EXPECT_FALSE(m_err.isEmpty()) << what.toStdString();
            continue;
        }
        EXPECT_EQ(pageCount(out()), c.pages) << what.toStdString();
        const QString pdf = text(out());
        EXPECT_TRUE(pdf.contains(QLatin1String(c.present))) << what.toStdString();
        // *c.absent is false for the empty string, so the absence check runs only when a name is
        // given.
        if (*c.absent) {
            EXPECT_FALSE(pdf.contains(QLatin1String(c.absent))) << what.toStdString();
        }
    }
}

// The sample book has one page per initial from A to S after its cover (20 pages): a letter
// prints its page when an entry starts with it, and letters or pages past the book print nothing.
TEST_F(PrintCliTest, LettersAndPagesOfTheSampleBook)
{
    // present nullptr marks a run that must print nothing and say why, and said is the exact
    // standard output. With the cover first, page 20 is the S page, so 20-99 prints one sheet with
    // Smith while 21-30 starts past the end.
    const struct
    {
        QStringList options;
        int exitCode;
        const char *present; // nullptr: no file
        const char *said;
    } cases[] = {
        {{"--letters", "Q"}, 0, "Quintero", "1 sheet printed\n"},
        {{"--letters", "XYZ"}, 1, nullptr, ""},
        {{"--pages", "20-99"}, 0, "Smith", "1 sheet printed\n"},
        {{"--pages", "21-30"}, 1, nullptr, ""},
    };
    for (const auto &c : cases) {
        QFile::remove(out());
        const QString what = c.options.join(' ');
        EXPECT_EQ(
            run(QStringList{"print", "--style", "2"} + c.options + QStringList{"--pdf", out(), TELVANE_SAMPLE_BOOK}),
            c.exitCode)
            << what.toStdString() << " " << m_err.toStdString();
        // Standard output is compared on failures too, where it must be empty.
        EXPECT_EQ(m_out, QLatin1String(c.said)) << what.toStdString();
        if (!c.present) {
            EXPECT_FALSE(QFile::exists(out())) << what.toStdString();
            EXPECT_TRUE(m_err.contains("nothing was printed")) << what.toStdString();
            continue;
        }
        EXPECT_EQ(pageCount(out()), 1) << what.toStdString();
        EXPECT_TRUE(text(out()).contains(QLatin1String(c.present))) << what.toStdString();
    }
}

// Pages 8-9 lie past this four-page book, so the run exits 1, and the file already at out() must
// keep its bytes.
TEST_F(PrintCliTest, AFailedPrintKeepsTheEarlierFile)
{
    QFile earlier(out());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    EXPECT_EQ(run({"print", "--style", "2", "--pages", "8-9", "--pdf", out(), m_book}), 1);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

// A FIFO and a directory, both with PDF names, must make print and envelope exit 1 and stay as
// they were.
TEST_F(PrintCliTest, OnlyARegularFileIsReplaced)
{
    const QString fifo = m_dir.filePath("pipe.pdf");
    // mkfifo returns 0 on success; ASSERT is used because the loop needs the FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_dir.filePath("folder.pdf");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString &target : {fifo, folder}) {
        EXPECT_EQ(run({"print", "--style", "2", "--pdf", target, m_book}), 1) << target.toStdString();
        EXPECT_TRUE(m_err.contains("not a regular file")) << m_err.toStdString();
        EXPECT_EQ(run({"envelope", "--entry", "1", "--pdf", target, m_book}), 1) << target.toStdString();
    }
    // The FIFO was not replaced by a regular file, and the folder still exists.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(PrintCliTest, Envelopes)
{
    // Two copies give two pages; entry 1 is Abel, the first entry by last name.
    ASSERT_EQ(run({"envelope", "--entry", "1", "--copies", "2", "--pdf", out(), m_book}), 0) << m_err.toStdString();
    EXPECT_EQ(pageCount(out()), 2);
    const QString pdf = text(out());
    EXPECT_TRUE(pdf.contains("Pat Owner"));
    EXPECT_TRUE(pdf.contains("Ann Abel") || pdf.contains("Abel Ann")); // by the LastNameFirst setting
    EXPECT_TRUE(pdf.contains("1 Main St"));

    // Format 2 with --dest bus puts the company name on the envelope, and --sender none leaves out
    // the owner's lines.
    ASSERT_EQ(
        run({"envelope", "--entry", "1", "--format", "2", "--sender", "none", "--dest", "bus", "--pdf", out(), m_book}),
        0);
    EXPECT_TRUE(text(out()).contains("Acme"));
    EXPECT_FALSE(text(out()).contains("Pat Owner"));

    // Removed so that the existence check below covers both failing runs that follow.
    QFile::remove(out());
    // Entry 4 is past the three entries and zero copies prints nothing, so both exit 1; --dest
    // none and format 3 exit 2.
    EXPECT_EQ(run({"envelope", "--entry", "4", "--pdf", out(), m_book}), 1);
    EXPECT_EQ(run({"envelope", "--entry", "1", "--copies", "0", "--pdf", out(), m_book}), 1);
    EXPECT_FALSE(QFile::exists(out()));
    EXPECT_EQ(run({"envelope", "--entry", "1", "--dest", "none", "--pdf", out(), m_book}), 2);
    EXPECT_EQ(run({"envelope", "--entry", "1", "--format", "3", "--pdf", out(), m_book}), 2);
}

} // namespace
