/*
 * Checks BookFile at the file level: choosing the backup path, saving a book with an optional
 * backup, and opening or reading one. Opening goes through an EntryList, a Protection, a fake
 * password check and recorded prompts. Saves go through saveBookFile, and opens through
 * openBookFile or through BookFile::open and BookFile::read with BookLoadOptions. The tests expect
 * an open to leave the list unmodified, whether it succeeds or fails. Failure cases use real
 * files, a named pipe, a directory, a file-size limit and a FailingDevice, and compare the message
 * shown to the user.
 */
#include "storage/BookFile.h"

#include "common/EntryBuilder.h"
#include "common/Fakes.h"
#include "core/EntryList.h"
#include "storage/Protection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A saved file holds one header record and then one record per entry, so n entries make n + 1
// records.
constexpr int Rec = TPhoneBookEntry::RecordSize;
const DateFormat UsFormat{QLatin1Char('/'), QStringLiteral("MM/DD/YYYY")};

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Entries are appended in the given order and left unsorted, so the order read back can be
// checked.
EntryList bookOf(std::initializer_list<const char *> names)
{
    EntryList list;
    for (const char *name : names)
        list.append(entryWith({{FieldId::LastName, QString::fromLatin1(name)}}));
    return list;
}

// Walks the list in chain order, the order in which the entries were stored.
QStringList lastNames(const EntryList &list)
{
    QStringList out;
    for (const TPhoneBookEntry &e : list.chain())
        out.append(e.LastName.text());
    return out;
}

class BookFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Each open gets a fresh password check that answers passwordAnswer and records what it was
    // asked.
    BookFile::OpenOutcome open(const QString &file, bool passwordAnswer = true)
    {
        check = FakePasswordCheck(passwordAnswer);
        return openBookFile(file, list, protection, check, prompts, UsFormat);
    }

    QTemporaryDir m_dir;
    EntryList list;
    Protection protection;
    FakePasswordCheck check;
    RecordingPrompts prompts;
};

} // namespace

TEST(BackupPath, ReplacesTheLastExtensionOfTheFileName)
{
    // Only the extension after the last dot of the file name is replaced, in any letter case. A
    // dot in a folder name is ignored, and a name without an extension gets .bak appended.
    const std::pair<const char *, const char *> cases[] = {
        {"/home/a/book.kxd", "/home/a/book.bak"},
        {"/home/a/my.book.kxd", "/home/a/my.book.bak"},
        {"/home/a.dir/book", "/home/a.dir/book.bak"},
        {"/home/a/book.KXD", "/home/a/book.bak"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(BookFile::backupPathFor(QString::fromLatin1(in)), QString::fromLatin1(out));
}

TEST_F(BookFileTest, SaveWritesHeaderAndEntriesAndOpenReadsThemBack)
{
    const EntryList book = bookOf({"Zorn", "Adams", "Miller"});
    // Empty protection and no backup. Three entries plus the header make four records.
    const BookFile::SaveResult saved = saveBookFile(path("b.kxd"), book, {}, UsFormat, false);
    ASSERT_TRUE(saved.ok) << saved.errorText.toStdString();
    EXPECT_EQ(QFileInfo(path("b.kxd")).size(), 4 * Rec);

    // A modified blank entry placed beforehand shows that the open replaces the list and clears
    // the flag.
    list.append(TPhoneBookEntry::blank());
    list.setModified();
    EXPECT_EQ(open(path("b.kxd")), BookFile::OpenOutcome::Loaded);
    EXPECT_EQ(lastNames(list), (QStringList{"Zorn", "Adams", "Miller"}));
    EXPECT_FALSE(list.isModified());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("b.bak")));
}

TEST_F(BookFileTest, BackupKeepsThePreviousContent)
{
    const QString book = path("b.kxd");
    writeFile(path("b.bak"), "an older backup");
    writeFile(book, "previous content");
    ASSERT_TRUE(saveBookFile(book, bookOf({"New"}), {}, UsFormat, true).ok);
    // The older backup is overwritten by what the book held before the save.
    EXPECT_EQ(contentOf(path("b.bak")), QByteArray("previous content"));
    EXPECT_EQ(QFileInfo(book).size(), 2 * Rec);

    // A second save moves the first save's file into the backup.
    const QByteArray first = contentOf(book);
    ASSERT_TRUE(saveBookFile(book, bookOf({"Newer", "Two"}), {}, UsFormat, true).ok);
    EXPECT_EQ(contentOf(path("b.bak")), first);
    EXPECT_EQ(QFileInfo(book).size(), 3 * Rec);
    // Only the book and its backup remain after two saves, so nothing temporary is left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"b.bak", "b.kxd"}));
}

TEST_F(BookFileTest, BackupOfANewFileIsSkipped)
{
    const BookFile::SaveResult saved = saveBookFile(path("new.kxd"), bookOf({"A"}), {}, UsFormat, true);
    EXPECT_TRUE(saved.ok);
    // With nothing to back up, backupMade reports false, yet the save succeeds.
    EXPECT_FALSE(saved.backupMade);
    EXPECT_FALSE(QFileInfo::exists(path("new.bak")));
}

TEST_F(BookFileTest, ABookNamedLikeItsBackupIsNotLost)
{
    // Here the book's own path is also its backup path. The second save must still leave the new
    // two-entry book, which is three records.
    const QString book = path("odd.bak");
    ASSERT_TRUE(saveBookFile(book, bookOf({"One"}), {}, UsFormat, true).ok);
    ASSERT_TRUE(saveBookFile(book, bookOf({"One", "Two"}), {}, UsFormat, true).ok);
    EXPECT_EQ(QFileInfo(book).size(), 3 * Rec);
}

TEST_F(BookFileTest, FailedSaveKeepsThePreviousFileWhole)
{
    const QString book = path("b.kxd");
    ASSERT_TRUE(saveBookFile(book, bookOf({"Old"}), {}, UsFormat, false).ok);
    const QByteArray before = contentOf(book);

    // The disk fills up half way through the new book.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
    // process. Five records fit the limit, while twenty entries need twenty-one.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 5 * Rec;
    setrlimit(RLIMIT_FSIZE, &small);
    EntryList big;
    for (int i = 0; i < 20; ++i)
        big.append(TPhoneBookEntry::blank());
    const BookFile::SaveResult result = saveBookFile(book, big, {}, UsFormat, true);
    // The limit is restored before any check, so later writes in the test run are not cut.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(
        QStringLiteral("Unable to save the Phone Book database.\r\nPlease make sure there is enough disk space "
                       "available, \r\nand that it is possible to write to this file.\r\n(")));
    EXPECT_TRUE(result.message.endsWith(result.errorText + QLatin1Char(')')));
    // errorText is the system's text for the failed write, and the message wraps it in
    // parentheses.
    EXPECT_EQ(result.errorText, QStringLiteral("File too large"));
    EXPECT_EQ(contentOf(book), before);
    // No backup or partial file is left behind: the old book is whole and alone.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"b.kxd"});
}

TEST_F(BookFileTest, SaveIntoAMissingFolderFails)
{
    const BookFile::SaveResult result = saveBookFile(path("no/such/folder/b.kxd"), bookOf({"A"}), {}, UsFormat, true);
    EXPECT_FALSE(result.ok);
    // The message is built by saveFailedMessage from the same error text.
    EXPECT_EQ(result.message, BookFile::saveFailedMessage(result.errorText));
}

TEST_F(BookFileTest, UnreadableAndLaterFilesAreReportedAndLeaveNoBook)
{
    // A reader that waited on the pipe would hang; the alarm ends such a run as a failure.
    ::alarm(30);
    // The fifo has no writer, so opening it for reading could block. The alarm set above covers
    // that case, and alarm(0) cancels it after all cases.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.kxd")).constData(), 0600), 0);
    // Text of no phone book: its "length bytes" are letters, far beyond the oldest format's fields.
    QByteArray document;
    // The text is repeated until it is at least 20 * 312 bytes long, long enough to pass for many
    // old-format records.
    while (document.size() < 20 * 312)
        document += "%PDF-1.4 This is some document text that no phone book would hold. ";
    writeFile(path("document.pdf"), document);
    // An old-format book whose second entry says its name is longer than the field.
    QByteArray damagedDos(312 * 3, '\0');
    // These are the length bytes of the two records after the first 312-byte block: 5 fits the
    // field and 21 does not.
    damagedDos[312] = 5;
    damagedDos[624] = 21;
    writeFile(path("damaged.dat"), damagedDos);
    QByteArray later(Rec, ' ');
    // Same layout as a written header's signature, but with different version digits, which the
    // reader treats as a later version.
    later.replace(0, 13, "\x0CQuenzKX97300");
    writeFile(path("later.kxd"), later);
    // 500 bytes, shorter than one record.
    writeFile(path("small.kxd"), QByteArray(500, 'x'));

    const struct
    {
        QString file;
        BookFile::OpenOutcome outcome;
        QString message;
    } cases[] = {
        {path("missing.kxd"), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {path("small.kxd"), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {m_dir.path(), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {path("pipe.kxd"), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {"/dev/null", BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {path("document.pdf"), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {path("damaged.dat"), BookFile::OpenOutcome::Unreadable, QStringLiteral("Unable to open this file.")},
        {path("later.kxd"), BookFile::OpenOutcome::LaterVersion,
         QStringLiteral("This datafile is from a KX 97\r\nversion greater than yours.  \r\nUnable to open it. Get a "
                        "newer\r\nversion to open this file!")},
    };
    // Each case starts from a modified list holding one entry, so a failed open must both empty
    // the list and clear the flag.
    for (const auto &c : cases) {
        list.append(TPhoneBookEntry::blank());
        list.setModified();
        prompts.messages.clear();
        EXPECT_EQ(open(c.file), c.outcome) << c.file.toStdString();
        // Exactly one message is shown for each failure.
        EXPECT_EQ(prompts.messages, QStringList{c.message});
        EXPECT_TRUE(list.isEmpty());
        EXPECT_FALSE(list.isModified());
    }
    ::alarm(0);
}

TEST_F(BookFileTest, BookTooLargeForTheMemoryIsRefusedBeforeLoading)
{
    EntryList big;
    for (int i = 0; i < 200; ++i)
        big.append(TPhoneBookEntry::blank());
    ASSERT_TRUE(saveBookFile(path("big.kxd"), big, {}, UsFormat, false).ok);

    // availableMemory is injected, so the check does not depend on the machine running the test.
    BookLoadOptions options;
    options.userFormat = UsFormat;
    options.availableMemory = [] { return 1024 * 1024; }; // less than 200 records of 9832 bytes
    EXPECT_EQ(BookFile::open(path("big.kxd"), list, protection, check, prompts, options),
              BookFile::OpenOutcome::Unreadable);
    EXPECT_TRUE(list.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    // The needed size is not checked; only the fixed text around it and the rounded 1 MB available
    // are compared.
    EXPECT_TRUE(prompts.messages[0].startsWith("This file needs about ")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].endsWith(" MB of memory to open, but only 1 MB are available.\r\n"
                                             "Unable to open it."));

    prompts.messages.clear();
    // With 100 MB, the same file loads all 200 entries and shows no message.
    options.availableMemory = [] { return 100 * 1024 * 1024; };
    EXPECT_EQ(BookFile::open(path("big.kxd"), list, protection, check, prompts, options),
              BookFile::OpenOutcome::Loaded);
    EXPECT_EQ(list.count(), 200);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(BookFileTest, BookReadOnlyInPartIsIncomplete)
{
    const EntryList book = bookOf({"A", "B", "C"});
    ASSERT_TRUE(saveBookFile(path("b.kxd"), book, {}, UsFormat, false).ok);
    // The saved bytes are reused to build the broken inputs.
    const QByteArray whole = contentOf(path("b.kxd"));
    const QString kept = QStringLiteral("Only the entries before it were loaded; Save will ask for a new file name so "
                                        "that this file is kept.");
    const QString cutShort = QStringLiteral("This file ends in the middle of an entry.\r\n") + kept;

    QByteArray dos(312 * 3 + 100, '\0');
    // Names the first entry X with a length byte of 1. The zero record at 624 makes a second,
    // empty entry, and the 100 bytes after it are a record cut short.
    dos.replace(312, 2, "\x01X");
    // Garbage after whole records keeps all three entries. A device that fails 10 bytes into the
    // third record keeps only entry A, since the header and entry A fill the first two records.
    const struct
    {
        QByteArray bytes;
        qint64 failAfter; // the device fails from here on; -1: never
        int entries;
        QString message;
    } cases[] = {
        {whole + QByteArray(100, 'x'), -1, 3, cutShort},
        {dos, -1, 2, cutShort},
        {whole, 2 * Rec + 10, 1, QStringLiteral("The end of this file could not be read (device gone).\r\n") + kept},
        {whole, -1, 3, QString()},
    };
    for (const auto &c : cases) {
        // A failure point past the end means the device never fails.
        FailingDevice device(c.bytes, c.failAfter < 0 ? c.bytes.size() + 1 : c.failAfter);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        prompts.messages.clear();
        BookLoadOptions options;
        options.userFormat = UsFormat;
        // The list is not cleared between cases: read replaces its content, which the count check
        // confirms.
        EXPECT_EQ(BookFile::read(device, list, protection, check, prompts, options),
                  c.message.isEmpty() ? BookFile::OpenOutcome::Loaded : BookFile::OpenOutcome::Incomplete);
        EXPECT_EQ(list.count(), c.entries);
        // Only the incompleteness message is compared; any other prompt is filtered out.
        EXPECT_EQ(prompts.messages.filter(QStringLiteral("entries before it")),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(BookFileTest, DosFileIsAnnouncedAndConverted)
{
    // Three 312-byte blocks: the first holds no entry, and each of the other two starts with a
    // length byte of 5 followed by a five-letter name.
    QByteArray file(312 * 3, '\0');
    file.replace(312, 6,
                 "\x05"
                 "Adams");
    file.replace(624, 6,
                 "\x05"
                 "Baker");
    writeFile(path("old.dat"), file);
    EXPECT_EQ(open(path("old.dat")), BookFile::OpenOutcome::Loaded);
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("This file is from Phone Book v1.00 DOS. Conversion will occur")});
    EXPECT_EQ(lastNames(list), (QStringList{"Adams", "Baker"}));
    EXPECT_EQ(list.modifiedPanelText(), QStringLiteral("KX/DOS converted"));
}

TEST_F(BookFileTest, ProtectionFollowsTheLastOpenedFile)
{
    Protection locked;
    locked.set(QStringLiteral("Open Sesame"));
    ASSERT_TRUE(saveBookFile(path("p.kxd"), bookOf({"Secret"}), locked, UsFormat, false).ok);

    // A refused password still counts as Loaded, but no entries are read, while the protection
    // from the file is kept.
    EXPECT_EQ(open(path("p.kxd"), false), BookFile::OpenOutcome::Loaded);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(protection.isProtected);
    // The check is given the password stored in the file.
    EXPECT_EQ(check.asked, QStringList{QStringLiteral("Open Sesame")});

    EXPECT_EQ(open(path("p.kxd"), true), BookFile::OpenOutcome::Loaded);
    EXPECT_EQ(lastNames(list), QStringList{"Secret"});

    // An earlier-version file leaves the book unprotected, and so does its next save.
    QByteArray v221(5934 * 2, '\0');
    // Two records of 5934 bytes, with a header whose version digits are lower than the writer's.
    v221.replace(0, 13, "\x0CQuenzKX97221");
    writeFile(path("old.kxd"), v221);
    EXPECT_EQ(open(path("old.kxd")), BookFile::OpenOutcome::Loaded);
    EXPECT_FALSE(protection.isProtected);
    ASSERT_TRUE(saveBookFile(path("converted.kxd"), list, protection, UsFormat, false).ok);
    // Offset 555 holds the protection marker. Byte 30 followed by a space is the unprotected form
    // that CurrentFormatTest also checks.
    EXPECT_EQ(contentOf(path("converted.kxd")).mid(555, 2), QByteArray("\x1E "));
}
