/*
 * Tests the book preference record. TBookPreferences::defaults fills a fixed 17308-byte layout
 * whose fields are checked at raw offsets. BookPreferencesFile reads and writes that record
 * through a QIODevice or a file beside the book. DayCount converts between QDateTime and the
 * fractional day count stored for the creation and modification dates. A read either succeeds or
 * leaves the record untouched, returning a PrefsResult code for unknown layouts, short or failing
 * devices, missing files and pipes. Further cases cover flag captions, damaged length bytes and
 * how noteModifiedLetter marks an entry's initial in each print style.
 */
#include "RawRecord.h"
#include "core/EntryFields.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/DayCount.h"
#include "prefs/FlagCaption.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Offsets of the stored preference record.
constexpr int CreationDate = 12;
// Each date is an 8-byte double, so LastModified follows CreationDate directly.
constexpr int LastModified = 20;
constexpr int DefaultEntry = 28;
constexpr int PhoneBookTitle = 15496;
constexpr int FlagNames = 15547;
constexpr int PersAddress = 16012;
constexpr int BusAddress = 16660;
// Inside the default entry.
constexpr int WebSite = 1769, CieWebSite = 6333, Comment = 2800, Flags = 9392, Sex = 9488;

const QDateTime Created(QDate(2023, 12, 25), QTime(0, 0));
const QDateTime Now(QDate(2024, 3, 1), QTime(18, 0));
// Day counts start at 1899-12-30, and 18:00 is three quarters of a day, which gives the .75.
constexpr double NowDays = 45352.75; // 2024-03-01 is day 45352 after 1899-12-30

// Writes into an in-memory buffer; the write also stamps now into the record passed in, which is
// why it is non-const.
QByteArray written(TBookPreferences &p, const QDateTime &now)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(BookPreferencesFile::write(buffer, p, now).ok());
    return buffer.data();
}

// The bytes are taken by value because QBuffer needs a non-const array to wrap.
PrefsResult readInto(TBookPreferences &p, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return BookPreferencesFile::read(buffer, p);
}

// Touches strings, letter slots, a flag and a web site slot, so that a round trip, or an unchanged
// record after a failed read, covers every kind of field.
TBookPreferences changedPreferences()
{
    TBookPreferences p = TBookPreferences::defaults(Created);
    p.FlagNames[2].clear();
    p.FlagNames[11].setBytes("Golf");
    p.PhoneBookTitle.setBytes("Club members");
    p.PersAddress[7].setBytes("Canada");
    p.BusAddress[0].setBytes("ACME Ltd.");
    p.LastPrintedLetters[2].setBytes("ABCXYZ");
    p.ModifiedLetters[6].setBytes("Q");
    // The literal is split so that the hex escape ends where it should; otherwise the following
    // letter a would be read as one more hex digit.
    p.DefaultEntry.Town.setBytes("Montr\xE9"
                                 "al");
    p.DefaultEntry.Comment.setBytes("line 1\r\nline 2");
    p.DefaultEntry.setFlag(4, true);
    p.DefaultEntry.WebSite[5].setBytes("slot 6 is carried along");
    return p;
}

} // namespace

TEST(BookPreferences, DefaultsSitAtTheirOffsets)
{
    const QByteArray r = Raw::bytesOf(TBookPreferences::defaults(Now));
    ASSERT_EQ(r.size(), 17308);
    EXPECT_EQ(Raw::string(r, 0), QByteArray("2.85"));
    // Defaults take both the creation and the modification time from the moment given.
    EXPECT_EQ(Raw::float64(r, CreationDate), NowDays);
    EXPECT_EQ(Raw::float64(r, LastModified), NowDays);
    EXPECT_EQ(Raw::string(r, DefaultEntry + WebSite), QByteArray("http://"));
    EXPECT_EQ(Raw::string(r, DefaultEntry + CieWebSite), QByteArray("http://"));
    EXPECT_EQ(Raw::int32(r, DefaultEntry + Sex), 3u);
    EXPECT_EQ(Raw::string(r, DefaultEntry), QByteArray()); // LastName
    EXPECT_EQ(Raw::byte(r, DefaultEntry + Comment), 0);
    // All 15 flag bytes of the default entry start cleared.
    EXPECT_EQ(r.mid(DefaultEntry + Flags, 15), QByteArray(15, '\0'));
    EXPECT_EQ(Raw::string(r, PhoneBookTitle), QByteArray("Quenz Telvane Pro 97"));

    const char *flags[] = {"Friend", "Family", "Contact", "Work", "Relation", "School", "", "",
                           "",       "",       "",        "",     "",         "",       ""};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(Raw::string(r, FlagNames + 31 * i), QByteArray(flags[i])) << "flag " << i + 1;
    for (int i = 0; i < 8; ++i) {
        // Address lines use 81-byte slots, a length byte and up to 80 characters.
        EXPECT_EQ(Raw::string(r, PersAddress + 81 * i), "Your address line " + QByteArray::number(i + 1) + " of 8");
        EXPECT_EQ(Raw::string(r, BusAddress + 81 * i), "Your bus. address line " + QByteArray::number(i + 1) + " of 8");
    }
}

TEST(BookPreferences, FlagCaptions)
{
    TBookPreferences p = TBookPreferences::defaults(Now);
    EXPECT_EQ(FlagCaption::forFlag(p, 1), (FlagCaption{QStringLiteral("Friend"), true}));
    EXPECT_EQ(FlagCaption::forFlag(p, 6), (FlagCaption{QStringLiteral("School"), true}));
    // Flags with empty names, here 7 to 12, show as Undefined and disabled.
    for (int flag = 7; flag <= 12; ++flag)
        EXPECT_EQ(FlagCaption::forFlag(p, flag), (FlagCaption{QStringLiteral("Undefined"), false}));
    // Clearing a named flag also makes it Undefined; FlagNames is indexed from 0 while forFlag
    // counts from 1, so slot 2 is flag 3.
    p.FlagNames[2].clear();
    EXPECT_EQ(FlagCaption::forFlag(p, 3), (FlagCaption{QStringLiteral("Undefined"), false}));
}

TEST(BookPreferences, DayCounts)
{
    const struct
    {
        QDateTime when;
        double days;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},    {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2000, 1, 1), QTime(12, 0)), 36526.5}, {Now, NowDays},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25}, // the fraction counts forward
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DayCount::fromDateTime(c.when), c.days) << c.days;
        EXPECT_EQ(DayCount::toDateTime(c.days), c.when) << c.days;
    }
    // A value a hair below the next day comes out as that day's midnight, not a moment before it.
    EXPECT_EQ(DayCount::toDateTime(45352.99999999999), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    // NaN and values far outside the date range give an invalid QDateTime rather than some wrong
    // date.
    EXPECT_FALSE(DayCount::toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(DayCount::toDateTime(1e300).isValid());
}

TEST(BookPreferences, WriteSetsLastModifiedAndRoundTrips)
{
    TBookPreferences before = changedPreferences();
    const QByteArray r = written(before, Now);
    ASSERT_EQ(r.size(), 17308);
    // The write stamps the given time into both the bytes and the in-memory record, and leaves the
    // creation date as it was.
    EXPECT_EQ(Raw::float64(r, LastModified), NowDays);
    EXPECT_EQ(before.lastModified(), Now);
    EXPECT_EQ(before.creationDate(), Created);

    // The target starts from defaults with another date, so a matching result shows that the read
    // replaced them.
    TBookPreferences after = TBookPreferences::defaults(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    ASSERT_TRUE(readInto(after, r).ok());
    // Reading sets the version field to 2.70, so the original version is copied across before the
    // records are compared byte for byte.
    EXPECT_EQ(after.Version.text(), QStringLiteral("2.70")); // what the next write stores
    after.Version = before.Version;
    EXPECT_EQ(Raw::bytesOf(after), Raw::bytesOf(before));
    // Flag 3's name was cleared in changedPreferences, so it stays disabled after the round trip.
    EXPECT_EQ(FlagCaption::forFlag(after, 3).enabled, false);
    EXPECT_EQ(after.flagName(12), QStringLiteral("Golf"));
}

TEST(BookPreferences, VersionsReadAsCurrentOrIgnored)
{
    const struct
    {
        const char *version;
        int size;
        bool read;
    } cases[] = {
        {"2.85", 17308, true},  {"2.70", 17308, true}, {"2.9", 17308, true},
        {"2.21", 13412, false}, {"2.00", 9228, false}, {"1.50", 17308, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        QByteArray r = Raw::record(c.size, c.version);
        // The smaller records end before the title's offset, so the title goes at 100 instead to
        // stay inside them.
        Raw::putString(r, PhoneBookTitle < c.size ? PhoneBookTitle : 100, "Stored title");
        TBookPreferences p = TBookPreferences::defaults(Now);
        const PrefsResult result = readInto(p, r);
        EXPECT_EQ(result.ok(), c.read);
        if (c.read) {
            EXPECT_EQ(p.PhoneBookTitle.text(), QStringLiteral("Stored title"));
            EXPECT_EQ(p.Version.text(), QStringLiteral("2.70"));
        } else {
            EXPECT_EQ(result.code, PrefsResult::Code::UnknownLayout);
            // A refused layout leaves the record equal to fresh defaults.
            EXPECT_EQ(Raw::bytesOf(p), Raw::bytesOf(TBookPreferences::defaults(Now)));
        }
    }
}

TEST(BookPreferences, BadFilesChangeNothing)
{
    // At 10000 bytes the record ends partway, so the read runs out of data after a name has
    // already been placed in it.
    QByteArray shortFile = Raw::record(10000, "2.70");
    Raw::putString(shortFile, DefaultEntry, "Half");
    TBookPreferences p = changedPreferences();
    const PrefsResult result = readInto(p, shortFile);
    EXPECT_EQ(result.code, PrefsResult::Code::ReadError);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Input/output error")));
    // Nothing from the partial data reaches the record, which still equals changedPreferences.
    EXPECT_EQ(Raw::bytesOf(p), Raw::bytesOf(changedPreferences()));

    // Against FailingDevice, a read reports ReadError and a write reports WriteError.
    FailingDevice device(Raw::record(64, "2.85"));
    EXPECT_EQ(BookPreferencesFile::read(device, p).code, PrefsResult::Code::ReadError);
    EXPECT_EQ(BookPreferencesFile::write(device, p, Now).code, PrefsResult::Code::WriteError);
}

TEST(BookPreferences, DamagedFieldsAreHeldToTheirWidths)
{
    QByteArray r = Raw::record(17308, "2.85");
    // Each length byte is set beyond its field's width: 200 for a 30-character flag name, and 255
    // for the 80-character address line and last name.
    Raw::putByte(r, FlagNames, 200);
    Raw::putByte(r, PersAddress + 81 * 7, 255);
    Raw::putByte(r, DefaultEntry, 255);                             // LastName
    r.replace(DefaultEntry + Comment, 2049, QByteArray(2049, 'k')); // no terminator
    Raw::putByte(r, DefaultEntry + Flags + 14, 1);                  // an announced birthday would pass to new entries
    TBookPreferences p = TBookPreferences::defaults(Now);
    ASSERT_TRUE(readInto(p, r).ok());
    EXPECT_EQ(p.FlagNames[0].len, 30);
    EXPECT_EQ(p.PersAddress[7].len, 80);
    EXPECT_EQ(p.DefaultEntry.LastName.len, 80);
    // Of the 2049 unterminated bytes, the read keeps 2048 and puts a terminator at index 2048.
    EXPECT_EQ(p.DefaultEntry.Comment.chars[2048], 0);
    EXPECT_EQ(p.DefaultEntry.Comment.length(), 2048);
    EXPECT_FALSE(p.DefaultEntry.birthdayAnnounced());
}

TEST(BookPreferences, FileBesideTheBook)
{
    // pathForBook replaces only the last extension with kxi, keeps dots earlier in the name, and
    // appends kxi when the file name has none, even if a folder name has a dot.
    EXPECT_EQ(BookPreferencesFile::pathForBook(QStringLiteral("/home/me/Friends.kxd")),
              QStringLiteral("/home/me/Friends.kxi"));
    EXPECT_EQ(BookPreferencesFile::pathForBook(QStringLiteral("/home/me/a.b.kxd")), QStringLiteral("/home/me/a.b.kxi"));
    EXPECT_EQ(BookPreferencesFile::pathForBook(QStringLiteral("/home/me.d/Book")),
              QStringLiteral("/home/me.d/Book.kxi"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Friends.kxi"));
    TBookPreferences p = TBookPreferences::defaults(Created);
    EXPECT_EQ(BookPreferencesFile::readFile(path, p).code, PrefsResult::Code::NotFound);
    TBookPreferences before = changedPreferences();
    ASSERT_TRUE(BookPreferencesFile::writeFile(path, before, Now).ok());
    EXPECT_EQ(QFileInfo(path).size(), 17308);
    ASSERT_TRUE(BookPreferencesFile::readFile(path, p).ok());
    EXPECT_EQ(p.lastModified(), Now);
    EXPECT_EQ(p.DefaultEntry.Town.text(), QStringLiteral("Montréal"));
    // A missing parent folder is not created, so the write fails.
    EXPECT_EQ(BookPreferencesFile::writeFile(dir.filePath(QStringLiteral("no/such.kxi")), p, Now).code,
              PrefsResult::Code::WriteError);

    // A pipe in the file's place is neither waited on nor replaced (the alarm ends a hang).
    ::alarm(30);
    const QString pipe = dir.filePath(QStringLiteral("pipe.kxi"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening a FIFO for reading would block until a writer appears, so readFile must refuse it
    // with OpenError, and writeFile must not replace it with a regular file.
    EXPECT_EQ(BookPreferencesFile::readFile(pipe, p).code, PrefsResult::Code::OpenError);
    EXPECT_EQ(BookPreferencesFile::writeFile(pipe, p, Now).code, PrefsResult::Code::WriteError);
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    ::alarm(0);
}

TEST(BookPreferences, ModifiedLetterGoesOnceIntoEachPrintStyle)
{
    const struct
    {
        QString lastName;
        QString slotBefore; // slot 1 to 6 before
        QString slotAfter;
    } cases[] = {
        {"emile", "", "E"},                      // a to z raised
        {QStringLiteral("\u00c9mile"), "", "E"}, // accents folded
        {"Ernst", "XE", "XE"},                   // already there
        {"", "", "*"},                           // no name: the key's fallback initial
    };
    for (const auto &c : cases) {
        TBookPreferences p = TBookPreferences::defaults(Now);
        for (int slot = 1; slot <= 6; ++slot)
            p.ModifiedLetters[slot].setText(c.slotBefore);
        TPhoneBookEntry entry = TPhoneBookEntry::blank();
        EntryFields::setText(entry, FieldId::LastName, c.lastName);
        p.noteModifiedLetter(entry);
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(p.ModifiedLetters[slot].text(), c.slotAfter) << c.lastName.toStdString() << slot;
        EXPECT_EQ(p.ModifiedLetters[0].text(), "") << "slot 0 is no print style";
    }
    TBookPreferences full = TBookPreferences::defaults(Now);
    // A slot already at 255 characters, the most a length byte can count, takes no further letter.
    full.ModifiedLetters[1].setText(QString(255, QLatin1Char('x')));
    TPhoneBookEntry entry = TPhoneBookEntry::blank();
    EntryFields::setText(entry, FieldId::LastName, u"Zed");
    full.noteModifiedLetter(entry);
    EXPECT_EQ(full.ModifiedLetters[1].length(), 255);
}
