/*
 * Checks the current book format byte by byte, using writeBook and readCurrentBook on in-memory
 * buffers. written() serialises a list with a protection and a date format. load() reads bytes
 * back into a Loaded bundle with a fixed user format and a fixed today value. With these, the
 * tests compare header offsets, round trips, birthday rewriting, password handling, and damaged or
 * short input. FailingDevice stands in for a disk that stops partway, to test read and write
 * errors.
 */
#include "common/EntryBuilder.h"
#include "common/Fakes.h"
#include "core/EntryList.h"
#include "storage/BookWriter.h"
#include "storage/CurrentBookReader.h"
#include "storage/Protection.h"
#include "storage/TKeshEncryption.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int Rec = TPhoneBookEntry::RecordSize;
const DateFormat UsFormat{QLatin1Char('/'), QStringLiteral("MM/DD/YYYY")};

// Fails the calling test if writeBook reports an error, then returns whatever was written.
QByteArray written(const EntryList &list, const Protection &protection = {}, const DateFormat &format = UsFormat)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeBook(buffer, list, protection, format).ok);
    return buffer.data();
}

// Holds everything one read produces, so tests can check the list, the protection, the status and
// what the password check was asked.
struct Loaded
{
    EntryList list;
    Protection protection;
    BookReadResult result;
    FakePasswordCheck check;
};

// bytes is taken by value because the QBuffer points at it for the whole read.
void load(QByteArray bytes, Loaded &out, const DateFormat &userFormat = UsFormat)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BookLoadOptions options;
    options.userFormat = userFormat;
    options.today = QDate(2024, 6, 1);
    out.result = readCurrentBook(buffer, out.list, out.protection, out.check, options);
}

QByteArray bytesAt(const QByteArray &file, int offset, int size)
{
    return file.mid(offset, size);
}

// index counts from 0 along the chain.
const TPhoneBookEntry &entryAt(const EntryList &list, int index)
{
    return *std::next(list.chain().begin(), index);
}

} // namespace

TEST(CurrentFormat, UnprotectedHeaderBytes)
{
    EntryList list;
    const QByteArray file = written(list, {}, DateFormat{QLatin1Char('/'), QStringLiteral("M/d/yy")});
    ASSERT_EQ(file.size(), Rec);
    // The header starts with a length byte of 12 followed by twelve signature characters.
    EXPECT_EQ(bytesAt(file, 0, 13), QByteArray("\x0CQuenzKX97270"));
    EXPECT_EQ(bytesAt(file, 555, 51), QByteArray(1, 30) + QByteArray(50, ' '));
    EXPECT_EQ(bytesAt(file, 708, 51), QByteArray(1, 30) + QByteArray(50, ' '));
    // The date format is stored as a length byte of 7, then the separator and the pattern.
    EXPECT_EQ(bytesAt(file, 2779, 8), QByteArray("\x07/M/d/yy"));
    // Everything else is a space.
    QByteArray rest = file;
    // Blanking the four known spots must leave a record of spaces only.
    rest.replace(0, 13, QByteArray(13, ' ')).replace(555, 1, " ").replace(708, 1, " ").replace(2779, 8, "        ");
    EXPECT_EQ(rest, QByteArray(Rec, ' '));
}

TEST(CurrentFormat, ProtectedHeaderBytes)
{
    EntryList list;
    Protection protection;
    protection.set(QStringLiteral("abc"));
    const QByteArray file = written(list, protection);
    // When the book is protected, offset 555 holds a marker of length 8, then 22 zero bytes and 20
    // spaces: 51 bytes, the same as the unprotected form.
    EXPECT_EQ(bytesAt(file, 555, 51), QByteArray("\x08PASSWORD") + QByteArray(22, '\0') + QByteArray(20, ' '));
    ASSERT_EQ(file[708], char(8)); // seed + three characters = 8 hex digits
    const QString cipher = QString::fromLatin1(bytesAt(file, 709, 8));
    // Offset 709 holds the enciphered password, not the password itself.
    EXPECT_EQ(decipherPassword(cipher), QStringLiteral("abc"));
    EXPECT_EQ(bytesAt(file, 717, 22), QByteArray(22, '\0'));
    EXPECT_EQ(bytesAt(file, 739, 20), QByteArray(20, ' '));
}

TEST(CurrentFormat, RoundTripKeepsOrderAndEveryByte)
{
    EntryList list;
    for (const char *name : {"Zorn", "Adams", "Miller"}) {
        TPhoneBookEntry e = entryWith({{FieldId::LastName, QString::fromLatin1(name)}});
        e.EMail[3].setText(QStringLiteral("third@slot"));
        e.CieWebSite[9].setText(QStringLiteral("last slot"));
        // Reserved, Sex and the flags are filled too, so the byte comparison covers them.
        e.Reserved.setText(QStringLiteral("reserved ") + QString::fromLatin1(name));
        e.Sex = 2;
        e.setFlag(0, true);
        e.setFlag(11, true);
        list.append(e);
    }
    const QByteArray file = written(list);
    ASSERT_EQ(file.size(), 4 * Rec);

    Loaded loaded;
    load(file, loaded);
    ASSERT_EQ(loaded.list.count(), 3);
    EXPECT_FALSE(loaded.list.isModified());
    EXPECT_FALSE(loaded.protection.isProtected);
    auto original = list.chain().begin();
    for (const TPhoneBookEntry &e : loaded.list.chain()) {
        // Compares whole structs, so every byte of each entry, field tails included, must come
        // back as written.
        EXPECT_EQ(std::memcmp(&e, &*original, sizeof e), 0) << e.LastName.text().toStdString();
        ++original;
    }
    // Writing the loaded list again must give the same file.
    EXPECT_EQ(written(loaded.list), file);
}

TEST(CurrentFormat, TransientFlagsAreClearedOnLoad)
{
    EntryList list;
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    // Sets every flag of the block, user and transient alike.
    for (int i = 0; i < TPhoneBookEntry::FlagBlockSize; ++i)
        e.setFlag(i, true);
    list.append(e);
    Loaded loaded;
    load(written(list), loaded);
    const TPhoneBookEntry &got = entryAt(loaded.list, 0);
    // The user flags survive, while flags 12 and 13 and the birthday-announced mark are cleared.
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        EXPECT_TRUE(got.flag(i)) << i;
    EXPECT_FALSE(got.flag(12));
    EXPECT_FALSE(got.flag(13));
    EXPECT_FALSE(got.birthdayAnnounced());
}

TEST(CurrentFormat, BirthdaysAreRewrittenInTheReadersFormat)
{
    EntryList list;
    list.append(entryWith({{FieldId::Birthday, QStringLiteral("31/12/1999")}}));
    list.append(entryWith({{FieldId::Birthday, QStringLiteral("5/1/1960")}}));
    list.append(entryWith({{FieldId::LastName, QStringLiteral("no birthday")}}));
    // Written in day-first order and read with a user format that puts the month first and uses
    // two-digit years.
    const QByteArray file = written(list, {}, DateFormat{QLatin1Char('/'), QStringLiteral("d/M/yyyy")});

    Loaded loaded;
    load(file, loaded, DateFormat{QLatin1Char('/'), QStringLiteral("M/d/yy")});
    EXPECT_EQ(entryAt(loaded.list, 0).Birthday.text(), QStringLiteral("12/31/99"));
    EXPECT_EQ(entryAt(loaded.list, 1).Birthday.text(), QStringLiteral("1/5/60"));
    EXPECT_TRUE(entryAt(loaded.list, 2).Birthday.isEmpty());
    // Reformatting dates on load does not mark the book modified.
    EXPECT_FALSE(loaded.list.isModified());
}

TEST(CurrentFormat, UnreadableBirthdayGetsARepairLine)
{
    EntryList list;
    list.append(
        entryWith({{FieldId::Birthday, QStringLiteral("31/13/1999")}, {FieldId::Comment, QStringLiteral("old")}}));
    list.append(entryWith({{FieldId::Birthday, QStringLiteral("12345678901234567890")},
                           {FieldId::Comment, QString(2048, QLatin1Char('c'))}}));
    Loaded loaded;
    load(written(list, {}, DateFormat{QLatin1Char('/'), QStringLiteral("d/M/yyyy")}), loaded);

    const TPhoneBookEntry &first = entryAt(loaded.list, 0);
    // The unreadable date itself is kept as it was.
    EXPECT_EQ(first.Birthday.text(), QStringLiteral("31/13/1999"));
    EXPECT_EQ(first.Comment.text(), QStringLiteral("[[ Birthday \"31/13/1999\" is not a valid date format ]]\r\nold"));
    // A repair line does mark the book, and the panel text says why.
    EXPECT_TRUE(loaded.list.isModified());
    EXPECT_EQ(loaded.list.modifiedPanelText(), QStringLiteral("Birthdays modified"));

    // A 20-character birthday makes the longest line, 66 characters; the old comment keeps
    // its head and the whole still fits the field.
    const QString line = QStringLiteral("[[ Birthday \"12345678901234567890\" is not a valid date format ]]\r\n");
    ASSERT_EQ(line.size(), 66);
    const QString comment = entryAt(loaded.list, 1).Comment.text();
    // 2048 - 66 = 1982 characters of the old comment are kept, so the field is exactly full.
    EXPECT_EQ(comment, line + QString(2048 - 66, QLatin1Char('c')));
}

TEST(CurrentFormat, PasswordCheckDecidesWhetherEntriesAreRead)
{
    EntryList list;
    list.append(entryWith({{FieldId::LastName, QStringLiteral("Kept")}}));
    Protection protection;
    protection.set(QStringLiteral("Sesame"));
    const QByteArray file = written(list, protection);

    for (bool answer : {true, false}) {
        Loaded loaded;
        loaded.check = FakePasswordCheck(answer);
        load(file, loaded);
        // The check receives the password stored in the file, whatever it answers.
        EXPECT_EQ(loaded.check.asked, QStringList{QStringLiteral("Sesame")});
        EXPECT_TRUE(loaded.protection.isProtected);
        EXPECT_EQ(loaded.protection.password, QStringLiteral("Sesame"));
        // A refusal keeps the protection but reads no entries.
        EXPECT_EQ(loaded.list.count(), answer ? 1 : 0);
        EXPECT_EQ(loaded.result.status,
                  answer ? BookReadResult::Status::Loaded : BookReadResult::Status::PasswordRefused);
    }
}

TEST(CurrentFormat, UnprotectedFileClearsAnEarlierProtection)
{
    EntryList list;
    Loaded loaded;
    // A password left from an earlier book must not survive loading an unprotected file.
    loaded.protection.set(QStringLiteral("before"));
    load(written(list), loaded);
    EXPECT_FALSE(loaded.protection.isProtected);
    EXPECT_TRUE(loaded.protection.password.isEmpty());
    EXPECT_TRUE(loaded.check.asked.isEmpty());
}

TEST(CurrentFormat, HostileRecordsAreReadWithinTheirFields)
{
    EntryList list;
    list.append(entryWith({{FieldId::LastName, QStringLiteral("first")}}));
    list.append(entryWith({{FieldId::LastName, QStringLiteral("second")}}));
    QByteArray file = written(list);
    // Second entry: length bytes above the field widths, a comment without terminator.
    const int second = 2 * Rec;
    // A length byte of 255 is clamped to the field width, so the name reads as 80 characters that
    // start with the real text.
    file[second + 0] = char(255);    // LastName, 80 wide
    file[second + 2779] = char(255); // Birthday, 20 wide
    file.replace(second + 2780, 20, "01/02/2000          ");
    // 2049 bytes of 'x' from offset 2800 leave the comment field with no terminator, and reading
    // stops at 2048.
    file.replace(second + 2800, 2049, QByteArray(2049, 'x'));
    file.append(QByteArray(Rec / 2, 'T')); // a partial record at the end

    Loaded loaded;
    load(file, loaded);
    // Both full entries are kept, even though the file ends in the middle of a third record.
    ASSERT_EQ(loaded.list.count(), 2);
    EXPECT_EQ(loaded.result.status, BookReadResult::Status::EndedInsideARecord);
    const TPhoneBookEntry &e = entryAt(loaded.list, 1);
    EXPECT_EQ(e.LastName.length(), 80);
    EXPECT_EQ(e.LastName.len, 80);
    EXPECT_TRUE(e.LastName.text().startsWith(QStringLiteral("second")));
    EXPECT_EQ(e.Comment.text(), QString(2048, QLatin1Char('x')));
    EXPECT_EQ(e.Birthday.text(), QStringLiteral("01/02/2000"));
}

TEST(CurrentFormat, ShortFilesGiveNoEntries)
{
    using S = BookReadResult::Status;
    // A file that stops inside a record was cut short, and says so.
    const std::pair<int, S> cases[] = {
        {0, S::Loaded},   {782, S::EndedInsideARecord},           {Rec - 1, S::EndedInsideARecord},
        {Rec, S::Loaded}, {Rec + Rec - 1, S::EndedInsideARecord},
    };
    // Size 0 is an empty file and size Rec is a bare header, and both load cleanly. Any size
    // between record boundaries ends inside a record.
    for (const auto &[size, status] : cases) {
        EntryList list;
        QByteArray file = written(list);
        // Growing the file pads it with spaces; shrinking it cuts into the header.
        file.resize(size, ' ');
        Loaded loaded;
        load(file, loaded);
        EXPECT_EQ(loaded.list.count(), 0) << size;
        EXPECT_EQ(loaded.result.status, status) << size;
    }
}

TEST(CurrentFormat, ReadErrorKeepsTheEntriesBeforeIt)
{
    EntryList list;
    for (int i = 0; i < 300; ++i)
        list.append(entryWith({{FieldId::LastName, QString::number(i)}}));
    // The device fails after 201 records: the header and entries 0 to 199.
    FailingDevice device(written(list), qint64(Rec) * 201);
    device.open(QIODevice::ReadOnly);
    Loaded loaded;
    BookLoadOptions options;
    // Default options, so no user format is given.
    loaded.result = readCurrentBook(device, loaded.list, loaded.protection, loaded.check, options);
    EXPECT_EQ(loaded.result.status, BookReadResult::Status::ReadError);
    EXPECT_EQ(loaded.list.count(), 200);
    EXPECT_EQ(entryAt(loaded.list, 199).LastName.text(), QStringLiteral("199"));
}

TEST(CurrentFormat, WriteErrorIsReported)
{
    EntryList list;
    for (int i = 0; i < 300; ++i)
        list.append(TPhoneBookEntry::blank());
    // Writing fails at record 150 of the 301 records that the header and 300 entries need.
    FailingDevice device({}, qint64(Rec) * 150);
    device.open(QIODevice::WriteOnly);
    const BookWriteResult result = writeBook(device, list, {}, UsFormat);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorText, QStringLiteral("disk full"));
}

TEST(CurrentFormat, ProgressRunsToOneHundred)
{
    EntryList list;
    for (int i = 0; i < 7; ++i)
        list.append(TPhoneBookEntry::blank());
    QList<int> saved;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeBook(buffer, list, {}, UsFormat, [&](int p) { saved.append(p); });
    // The save reports 100 when it ends.
    EXPECT_EQ(saved.last(), 100);

    QList<int> loadedSteps;
    Loaded loaded;
    QByteArray bytes = buffer.data();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BookLoadOptions options;
    options.progress = [&](int p) { loadedSteps.append(p); };
    readCurrentBook(in, loaded.list, loaded.protection, loaded.check, options);
    // Entries over records, header included: 7 * 100 / 8.
    EXPECT_EQ(loadedSteps.last(), 87);
    // Progress never goes backwards.
    EXPECT_TRUE(std::is_sorted(loadedSteps.begin(), loadedSteps.end()));
}
