/*
 * Tests the book session, which opens, saves, merges, converts and sorts books against the program
 * settings, reporting through injected prompts, a password check, the activity log and a fixed
 * clock. Each test writes books to disk with writeBook, using saveBookFile in the user's
 * month-first format, then drives the session and checks the files, log lines, messages shown and
 * the settings record. Beside each book file sits a preference file with the same base name and
 * the .kxi suffix, which the session reads on open and writes after a successful save.
 */
#include "app/BookSession.h"

#include "app/ActivityLog.h"
#include "common/EntryBuilder.h"
#include "common/Fakes.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookSummary.h"
#include "storage/ReopenList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The header and each entry take this many bytes, so a file of n entries is (n + 1) x Rec long:
// one entry gives 2 x Rec, five give 6 x Rec.
constexpr qint64 Rec = TPhoneBookEntry::RecordSize;
const QDateTime kNow(QDate(2026, 12, 12), QTime(10, 0));

// Last names along the entry chain, which the tests compare with file order rather than the sorted
// index.
QStringList fileOrder(const EntryList &list)
{
    QStringList names;
    for (const TPhoneBookEntry &e : list.chain())
        names << e.LastName.text();
    return names;
}

// Log lines end in CR LF; empty pieces are skipped so the final line end adds no element.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class BookSessionTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the settings, prompts, password check and log
    // exist before the session that is handed them.
    BookSessionTest()
        : log(m_dir.filePath("general.log"), QStringLiteral("tester"), [] { return kNow; }),
          session(settings, {prompts, passwords, log, [] { return kNow; }})
    {
        // The user format is process-wide; fixing it here decides how every date in this fixture
        // is read and written.
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes a book of the given last names (file order) through a separate session.
    void writeBook(const QString &file, const QStringList &names, const QString &password = {})
    {
        EntryList list;
        for (const QString &name : names)
            list.append(entryWith({{FieldId::LastName, name}}));
        Protection protection;
        if (!password.isEmpty())
            protection.set(password);
        ASSERT_TRUE(saveBookFile(file, list, protection, DateText::userFormat(), false).ok);
    }

    QTemporaryDir m_dir;
    ProgramSettings settings;
    RecordingPrompts prompts;
    FakePasswordCheck passwords{true};
    ActivityLog log;
    BookSession session;
};

} // namespace

TEST_F(BookSessionTest, NewBookHasOneDefaultEntryAndIsNotModified)
{
    session.newBook();
    EXPECT_EQ(session.book().count(), 1);
    EXPECT_EQ(session.book().fileName(), "Untitled");
    EXPECT_TRUE(session.isUntitled());
    EXPECT_FALSE(session.book().isModified());
    // A new book's single entry has its first web site preset to a scheme prefix.
    EXPECT_EQ(session.book().current()->WebSite[0].text(), "http://");
    EXPECT_EQ(session.book().positionText(), "Entry 1 of 1");
}

TEST_F(BookSessionTest, OpenSortsRecordsTheFileAndReadsItsPreferences)
{
    // With these two settings the opened book comes up sorted so the entry first by last name is
    // current.
    settings.record.DefSortType = 255;
    settings.record.LastSortType = 1;
    writeBook(path("b.kxd"), {"Young", "Adams"});
    TBookPreferences prefs = TBookPreferences::defaults(kNow);
    prefs.PhoneBookTitle.setText(u"Family book");
    ASSERT_TRUE(BookPreferencesFile::writeFile(path("b.kxi"), prefs, kNow).ok());

    EXPECT_EQ(session.open(path("b.kxd")), BookSession::OpenResult::Opened);
    EXPECT_EQ(session.book().current()->LastName.text(), "Adams");
    EXPECT_EQ(session.bookPreferences().PhoneBookTitle.text(), "Family book");
    EXPECT_EQ(settings.record.QuickOpen[0].text(), path("b.kxd"));
    // Splitting on spaces, section 5 onward skips the date, time, comma, "user" and user name,
    // leaving the message.
    EXPECT_EQ(readLines(path("general.log")).value(0).section(' ', 5),
              "opened Phone Book file \"" + path("b.kxd") + "\"");
}

TEST_F(BookSessionTest, RefusedFilesLeaveANewUntitledBookButStayInTheReopenList)
{
    QFile small(path("small.kxd"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    // A file of 500 filler bytes is refused as a book.
    small.write(QByteArray(500, 'x'));
    small.close();

    // Replaced: the refused file leaves a fresh untitled book in its place, while the reopen list
    // still records the path.
    EXPECT_EQ(session.open(path("small.kxd")), BookSession::OpenResult::Replaced);
    EXPECT_EQ(prompts.messages, QStringList({"Unable to open this file."}));
    EXPECT_EQ(session.book().fileName(), "Untitled");
    EXPECT_EQ(session.book().count(), 1);
    EXPECT_FALSE(session.book().isModified());
    EXPECT_EQ(settings.record.QuickOpen[0].text(), path("small.kxd"));
}

TEST_F(BookSessionTest, RefusedPasswordLeavesNothingToShow)
{
    writeBook(path("p.kxd"), {"Secret"}, QStringLiteral("Key"));
    passwords = FakePasswordCheck(false);
    // Empty: with the password refused the session holds no entries, and after close the position
    // text says so.
    EXPECT_EQ(session.open(path("p.kxd")), BookSession::OpenResult::Empty);
    EXPECT_EQ(session.book().count(), 0);
    session.close();
    EXPECT_EQ(session.book().positionText(), "No entries");
}

TEST_F(BookSessionTest, SaveAsWritesTheBookItsPreferencesAndTwoLogLines)
{
    // Even with backups on, no .bak appears for a target that did not exist before.
    settings.record.CreateBackup = 1;
    session.newBook();
    EntryFields::setText(*session.book().current(), FieldId::LastName, u"First");
    // The field is changed directly, so currentEdited is what marks the book modified.
    session.book().currentEdited();
    ASSERT_TRUE(session.book().isModified());

    ASSERT_TRUE(session.saveAs(path("new.kxd")).ok);
    EXPECT_FALSE(session.book().isModified());
    EXPECT_EQ(session.book().fileName(), path("new.kxd"));
    EXPECT_EQ(QFileInfo(path("new.kxd")).size(), 2 * Rec);
    EXPECT_EQ(QFileInfo(path("new.kxi")).size(), TBookPreferences::RecordSize);
    EXPECT_FALSE(QFileInfo::exists(path("new.bak")));

    const QStringList lines = readLines(path("general.log"));
    // Save As logs two lines: the save from the untitled name to the new path, then the save under
    // that path.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("saved Phone Book file \"Untitled\" as \"" + path("new.kxd") + "\""))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("saved Phone Book file \"" + path("new.kxd") + "\""));
}

TEST_F(BookSessionTest, FailedSaveKeepsTheBookModifiedAndSaysWhy)
{
    session.newBook();
    session.book().setModified();
    // A missing folder makes the save fail; exactly one message is shown and the book stays
    // modified.
    const auto result = session.saveTo(path("no/such/folder/book.kxd"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(session.book().isModified());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("Unable to save the Phone Book database.\r\n"));
}

TEST_F(BookSessionTest, RefusedSaveWritesNoPreferencesEither)
{
    writeBook(path("b.kxd"), {"A"});
    ASSERT_EQ(session.open(path("b.kxd")), BookSession::OpenResult::Opened);
    ASSERT_TRUE(QFile::remove(path("b.kxd")));
    // The book's own path now holds a named pipe; the save is refused with a message naming why,
    // and no preference file is written for the refused save.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("b.kxd")).constData(), 0600), 0);
    session.book().setModified();

    EXPECT_FALSE(session.saveTo(path("b.kxd")).ok);
    EXPECT_TRUE(session.book().isModified());
    EXPECT_FALSE(QFileInfo::exists(path("b.kxi")));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].endsWith("(\"" + path("b.kxd") + "\" is a named pipe, not a regular file)"))
        << prompts.messages[0].toStdString();
}

TEST_F(BookSessionTest, BookCutShortIsSavedOnlyUnderAName)
{
    writeBook(path("b.kxd"), {"A", "B", "C"});
    QFile file(path("b.kxd"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // 100 extra bytes after three whole entries: the three entries open with one message and the
    // book is flagged incomplete, so a plain save needs a new name although the book is not
    // untitled.
    file.write(QByteArray(100, 'x')); // the start of a fourth entry
    file.close();

    EXPECT_EQ(session.open(path("b.kxd")), BookSession::OpenResult::Opened);
    EXPECT_EQ(session.book().count(), 3);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(session.isIncomplete());
    EXPECT_TRUE(session.saveNeedsName());
    EXPECT_FALSE(session.isUntitled());

    ASSERT_TRUE(session.saveAs(path("copy.kxd")).ok);
    EXPECT_FALSE(session.saveNeedsName());
    // Saving under another name leaves the source as it was: header, three entries and the partial
    // bytes, 4 x Rec + 100.
    EXPECT_EQ(QFileInfo(path("b.kxd")).size(), 4 * Rec + 100);

    session.newBook();
    // A new book clears the incomplete state.
    EXPECT_FALSE(session.isIncomplete());
}

TEST_F(BookSessionTest, MergeWritesTheFirstBookThenTheSecondWithTheSecondsProtection)
{
    writeBook(path("one.kxd"), {"C1", "A1", "B1"});
    writeBook(path("two.kxd"), {"Z2", "Y2"}, QStringLiteral("pw"));
    EXPECT_EQ(session.merge(path("one.kxd"), path("two.kxd"), path("both.kxd")), BookSession::OpenResult::Opened);
    // One header and five entries, 6 x Rec, with the first book's entries in file order before the
    // second's, and the second book's password on the result.
    EXPECT_EQ(QFileInfo(path("both.kxd")).size(), 6 * Rec);
    EXPECT_EQ(fileOrder(session.book()), QStringList({"C1", "A1", "B1", "Z2", "Y2"}));
    EXPECT_TRUE(session.protection().isProtected);
    EXPECT_EQ(session.protection().password, "pw");
}

TEST_F(BookSessionTest, MergeDoesNotLockEntriesBehindARefusedPassword)
{
    writeBook(path("one.kxd"), {"A1"});
    writeBook(path("two.kxd"), {"Z2"}, QStringLiteral("unknown"));
    // Only the second book asks, and its password is refused.
    passwords = FakePasswordCheck(false);
    session.merge(path("one.kxd"), path("two.kxd"), path("both.kxd"));
    // Entries behind the refused password are left out, and the merged book carries no protection.
    EXPECT_EQ(fileOrder(session.book()), QStringList({"A1"}));
    EXPECT_FALSE(session.protection().isProtected);
}

TEST_F(BookSessionTest, SortCommandRemembersTheLastSortType)
{
    writeBook(path("b.kxd"), {"B", "A"});
    session.open(path("b.kxd"));
    // Sorting stores the type in the settings record and puts the current position back at the
    // first entry.
    session.sortBy(12);
    EXPECT_EQ(settings.record.LastSortType, 12);
    EXPECT_EQ(session.book().sortType(), 12);
    EXPECT_EQ(session.book().currentPosition(), 1);
}

TEST_F(BookSessionTest, ConvertCopiesTheBookInFileOrderWithItsPreferencesAndLogLines)
{
    writeBook(path("b.kxd"), {"Young", "Adams", "Miller"}, QStringLiteral("Key"));
    TBookPreferences prefs = TBookPreferences::defaults(kNow);
    prefs.PhoneBookTitle.setText(u"Family book");
    ASSERT_TRUE(BookPreferencesFile::writeFile(path("b.kxi"), prefs, kNow).ok());

    // convert reads the source, asking once for its password, writes the copy and its preference
    // file, logs the open, the save-as and the save, and keeps no book in the session.
    EXPECT_EQ(session.convert(path("b.kxd"), path("c.kxd")), BookSession::ConvertResult::Converted);
    QFile source(path("b.kxd")), copy(path("c.kxd"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    // Same writer format and nothing to convert: the same records in file order, and the header
    // keeps the password (its cipher text differs from save to save).
    EXPECT_EQ(copy.size(), 4 * Rec);
    // Only the records after the header are compared, byte for byte.
    EXPECT_TRUE(copy.readAll().mid(Rec) == source.readAll().mid(Rec));
    const BookSummary summary = BookSummary::of(copy);
    EXPECT_TRUE(summary.isProtected);
    EXPECT_EQ(summary.password, "Key");
    EXPECT_EQ(passwords.asked, QStringList({"Key"}));
    TBookPreferences copied = TBookPreferences::defaults(kNow);
    ASSERT_TRUE(BookPreferencesFile::readFile(path("c.kxi"), copied).ok());
    EXPECT_EQ(copied.PhoneBookTitle.text(), "Family book");
    const QStringList lines = readLines(path("general.log"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("opened Phone Book file \"" + path("b.kxd") + "\""));
    EXPECT_TRUE(lines[1].endsWith("saved Phone Book file \"" + path("b.kxd") + "\" as \"" + path("c.kxd") + "\""));
    EXPECT_TRUE(lines[2].endsWith("saved Phone Book file \"" + path("c.kxd") + "\""));
    EXPECT_TRUE(session.book().isEmpty()); // nothing was kept
}

TEST_F(BookSessionTest, ConvertThatCannotReadItsSourceWritesNothing)
{
    settings.record.CreateBackup = 1;
    writeBook(path("p.kxd"), {"Secret"}, QStringLiteral("Key"));
    QFile small(path("small.kxd"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(500, 'x'));
    small.close();
    writeBook(path("out.kxd"), {"Previous"});
    passwords = FakePasswordCheck(false);
    // Each failing source must leave the existing target (one entry, 2 x Rec) as it was, with no
    // backup and no preference file, even with backups on.
    const struct
    {
        const char *source;
        BookSession::ConvertResult result;
    } cases[] = {
        {"p.kxd", BookSession::ConvertResult::PasswordRefused},
        {"small.kxd", BookSession::ConvertResult::Unreadable},
        {"missing.kxd", BookSession::ConvertResult::Unreadable},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(session.convert(path(c.source), path("out.kxd")), c.result) << c.source;
        EXPECT_EQ(QFileInfo(path("out.kxd")).size(), 2 * Rec) << c.source;
        EXPECT_FALSE(QFileInfo::exists(path("out.bak"))) << c.source;
        EXPECT_FALSE(QFileInfo::exists(path("out.kxi"))) << c.source;
    }
    // The expected count leaves no room for a temporary file from the failed converts.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 4); // no temporary file left
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(BookSessionTest, ABookThatDidNotOpenKeepsItsOwnPreferenceFile)
{
    struct Case
    {
        const char *what;
        QString password;
        QStringList names;
    };
    // A refused password and a header-only book both open as Empty; in both cases the session then
    // names the other book, yet writing preferences must leave that book's preference file as it
    // was.
    const Case cases[] = {
        {"refused password", QStringLiteral("Key"), {"Secret"}},
        {"header only", QString(), {}},
    };
    writeBook(path("mine.kxd"), {"Mine"});
    TBookPreferences mine = TBookPreferences::defaults(kNow);
    mine.PhoneBookTitle.setText(u"My book");
    ASSERT_TRUE(BookPreferencesFile::writeFile(path("mine.kxi"), mine, kNow).ok());

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBook(path("other.kxd"), c.names, c.password);
        TBookPreferences other = TBookPreferences::defaults(kNow);
        other.PhoneBookTitle.setText(u"Their book");
        ASSERT_TRUE(BookPreferencesFile::writeFile(path("other.kxi"), other, kNow).ok());
        const QByteArray before = fileBytes(path("other.kxi"));

        passwords = FakePasswordCheck(true);
        ASSERT_EQ(session.open(path("mine.kxd")), BookSession::OpenResult::Opened);
        passwords = FakePasswordCheck(false);
        EXPECT_EQ(session.open(path("other.kxd")), BookSession::OpenResult::Empty);
        session.close();
        // What exit does for a named book.
        session.writePreferences();
        EXPECT_EQ(fileBytes(path("other.kxi")), before);
        // The session names the other book, so its preference path is the file that must stay
        // untouched.
        EXPECT_EQ(BookPreferencesFile::pathForBook(session.book().fileName()), path("other.kxi"));
    }
}

TEST_F(BookSessionTest, AnOpenedOrSavedBookWritesItsPreferences)
{
    writeBook(path("b.kxd"), {"B"});
    ASSERT_EQ(session.open(path("b.kxd")), BookSession::OpenResult::Opened);
    // Changes to the session's preferences reach the file only through writePreferences.
    session.bookPreferences().PhoneBookTitle.setText(u"Changed");
    session.writePreferences();
    TBookPreferences read = TBookPreferences::defaults(kNow);
    ASSERT_TRUE(BookPreferencesFile::readFile(path("b.kxi"), read).ok());
    EXPECT_EQ(read.PhoneBookTitle.text(), "Changed");

    // A save that fails leaves the target without a preference file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.kxd"));
    // A folder named like a book cannot be saved over, and the failed save must not point later
    // preference writes at that name.
    EXPECT_FALSE(session.saveTo(path("folder.kxd")).ok);
    session.writePreferences();
    EXPECT_FALSE(QFileInfo::exists(path("folder.kxi")));
    // After a successful save-as the changed preferences go with the book to its new name.
    ASSERT_TRUE(session.saveAs(path("c.kxd")).ok);
    EXPECT_TRUE(BookPreferencesFile::readFile(path("c.kxi"), read).ok());
    EXPECT_EQ(read.PhoneBookTitle.text(), "Changed");
}

TEST_F(BookSessionTest, MergedBookTakesTheSecondSourcesPreferences)
{
    const auto writeTitled = [&](const QString &book, const QStringList &names, const char16_t *title) {
        writeBook(path(book + ".kxd"), names);
        TBookPreferences prefs = TBookPreferences::defaults(kNow);
        prefs.PhoneBookTitle.setText(title);
        // Title and first flag name both carry the source's label, so the test can tell which
        // preference file was taken.
        prefs.FlagNames[0].setText(title);
        ASSERT_TRUE(BookPreferencesFile::writeFile(path(book + ".kxi"), prefs, kNow).ok());
    };
    writeTitled("before", {"Old"}, u"Before");
    writeTitled("one", {"A1"}, u"One");
    writeTitled("two", {"Z2"}, u"Two");
    ASSERT_EQ(session.open(path("before.kxd")), BookSession::OpenResult::Opened);

    EXPECT_EQ(session.merge(path("one.kxd"), path("two.kxd"), path("both.kxd")), BookSession::OpenResult::Opened);
    // The merge replaces the open book's preferences with the second source's and writes them
    // beside the merged file.
    EXPECT_EQ(session.bookPreferences().PhoneBookTitle.text(), "Two");
    TBookPreferences stored = TBookPreferences::defaults(kNow);
    ASSERT_TRUE(BookPreferencesFile::readFile(path("both.kxi"), stored).ok());
    EXPECT_EQ(stored.PhoneBookTitle.text(), "Two");
    EXPECT_EQ(stored.FlagNames[0].text(), "Two");

    // Without a preference file beside the second source, the first source's count.
    QFile::remove(path("two.kxi"));
    session.merge(path("one.kxd"), path("two.kxd"), path("both2.kxd"));
    EXPECT_EQ(session.bookPreferences().PhoneBookTitle.text(), "One");
}

TEST_F(BookSessionTest, MergeKeepsTheProtectionOfAnEmptySecondBookWhosePasswordWasGiven)
{
    writeBook(path("one.kxd"), {"A1"});
    writeBook(path("two.kxd"), {}, QStringLiteral("pw"));
    EXPECT_EQ(session.merge(path("one.kxd"), path("two.kxd"), path("both.kxd")), BookSession::OpenResult::Opened);
    EXPECT_EQ(passwords.asked, QStringList({"pw", "pw"})); // the source, then the merged book
    EXPECT_TRUE(session.protection().isProtected);
    EXPECT_EQ(session.protection().password, "pw");
    EXPECT_EQ(fileOrder(session.book()), QStringList({"A1"}));
}

TEST_F(BookSessionTest, PreferencesOfAnEarlierLayoutAreKeptAsideAndNotReplaced)
{
    writeBook(path("b.kxd"), {"B"});
    // A preference file in an earlier layout; on open the session keeps it aside as .kxi.old and
    // shows one message naming that path.
    QByteArray old(13412, '\0');
    old[0] = 4;
    old.replace(1, 4, "2.21");
    {
        QFile f(path("b.kxi"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_EQ(session.open(path("b.kxd")), BookSession::OpenResult::Opened);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].endsWith("The file is kept as \"" + path("b.kxi.old") + "\"."))
        << prompts.messages[0].toStdString();
    EXPECT_EQ(fileBytes(path("b.kxi.old")), old);

    // Writing preferences then creates a file of the current size and leaves the kept copy
    // untouched.
    session.writePreferences();
    EXPECT_EQ(QFileInfo(path("b.kxi")).size(), TBookPreferences::RecordSize);
    EXPECT_EQ(fileBytes(path("b.kxi.old")), old);
}
