/*
 * Checks the legacy phone-book reader against five older formats, each described by a Version
 * built from documented byte layouts. header() and record() turn that description into bytes, and
 * read() passes them through a read-only QBuffer to readLegacyBook with a fixed user date format
 * and a fixed today. The tests then compare each entry field with the value written at its offset.
 * A parameterised test runs over every version, and separate tests cover birthday repair, the DOS
 * header record and its text conversion, and overlong or truncated input.
 */
#include "common/Fakes.h"
#include "core/EntryList.h"
#include "storage/LegacyBookReader.h"
#include "storage/Protection.h"

#include <gtest/gtest.h>
#include <vector>

// The earlier formats, written here from their documented layouts (not from the reader's
// tables), so that a wrong offset or width in the reader shows.
namespace {

using F = FieldId;

// One field of a legacy record: the entry field it fills, where its length byte sits and how many
// content bytes follow. A nulTerminated field has no length byte: its text starts at offset and
// ends at a zero, and the reader keeps at most width bytes of it.
struct StoredField
{
    F target;
    int offset;
    int width;
    bool nulTerminated = false;
};

// Everything one format needs: the layout handed to the reader, plus an independent description
// used to write the bytes and to derive the expected values.
struct Version
{
    const char *name;
    const LegacyLayout &layout;
    QByteArray magic;
    // Size of the header record and of each entry. A trailing piece shorter than this, such as the
    // 7 'x' bytes in the first test, does not become an entry.
    int recordSize;
    // Where the writer's date format is stored in the header. Only 2.21, 2.00 and 1.13 have one.
    int dateFormatOffset; // -1: none
    std::vector<StoredField> fields;
    int flagsOffset; // -1: none
    int maleOffset;  // -1: none
    // Birthday bytes written into the first record, and the text the reader must produce in
    // UserFormat. For example, "31/12/1999" must come back as "31.12.1999".
    QByteArray storedBirthday;
    QString expectedBirthday;
};

// Lets gtest print a parameter by its name instead of dumping the whole struct.
void PrintTo(const Version &v, std::ostream *os)
{
    *os << v.name;
}

// The user format passed to every read, with '.' as separator and day-month-year order. That is
// why stored birthdays are expected back as 31.12.1999.
const DateFormat UserFormat{QLatin1Char('.'), QStringLiteral("DD/MM/YYYY")};

// Field table shared by 1.13 and 1.00, which differ only in the birthday width and in the
// comment's offset and width. Each offset is the previous offset plus its width plus one length
// byte: LastName at 0 with width 20 puts FirstName at 21, and a 20-wide birthday at 505 puts the
// comment at 526.
std::vector<StoredField> v1Fields(int birthdayWidth, int commentOffset, int commentWidth)
{
    return {{F::LastName, 0, 20},
            {F::FirstName, 21, 20},
            {F::Street1, 42, 60},
            {F::Town, 103, 20},
            {F::PostalCode, 124, 10},
            {F::Province, 135, 20},
            {F::Country, 156, 20},
            {F::Phone1, 177, 20},
            {F::Phone2, 198, 20},
            {F::Fax, 219, 20},
            {F::WorkPhone, 240, 20},
            {F::Cellular, 261, 20},
            {F::Pager, 282, 20},
            {F::EMail, 303, 100},
            {F::WebSite, 404, 100},
            {F::Birthday, 505, birthdayWidth},
            {F::Comment, commentOffset, commentWidth}};
}

// The position in this list is the index the birthday and hostile tests use: 0 is 2.21, 1 is 2.00,
// 2 is 1.13, 3 is 1.00 and 4 is DOS.
std::vector<Version> versions()
{
    // The record size is the last field's offset plus its width plus one, for example 5853 + 80 +
    // 1 = 5934 for 2.21. In 2.21 the flag block fills 5756 to 5770, just before Title at 5771, and
    // the male byte 5852 lies between Title (5771 + 80 + 1) and Profession. In 2.00 the same
    // pattern gives 1652, 1667 and 1698.
    return {
        {"v221",
         LegacyLayouts::v221(),
         "QuenzKX97221",
         5934,
         961,
         {{F::LastName, 0, 80},
          {F::FirstName, 81, 80},
          {F::Street1, 162, 70},
          {F::Street2, 233, 70},
          {F::Town, 304, 40},
          {F::PostalCode, 345, 25},
          {F::Province, 371, 40},
          {F::Country, 412, 40},
          {F::Phone1, 453, 50},
          {F::Phone2, 504, 50},
          {F::Fax, 555, 50},
          {F::WorkPhone, 606, 50},
          {F::Cellular, 657, 50},
          {F::Pager, 708, 50},
          {F::EMail, 759, 100},
          {F::WebSite, 860, 100},
          {F::Birthday, 961, 20},
          {F::Comment, 982, 2048, true},
          {F::CieName, 3031, 80},
          {F::CieStreet1, 3112, 70},
          {F::CieStreet2, 3183, 70},
          {F::CieTown, 3254, 40},
          {F::CiePostalCode, 3295, 25},
          {F::CieProvince, 3321, 40},
          {F::CieCountry, 3362, 40},
          {F::CiePhone, 3403, 50},
          {F::CieFax, 3454, 50},
          {F::CieEMail, 3505, 100},
          {F::CieWebSite, 3606, 100},
          {F::CieComment, 3707, 2048, true},
          {F::Title, 5771, 80},
          {F::Profession, 5853, 80}},
         5756,
         5852,
         "31/12/1999",
         QStringLiteral("31.12.1999")},
        {"v200",
         LegacyLayouts::v200(),
         "QuenzKX97200",
         1750,
         810,
         {{F::LastName, 0, 40},         {F::FirstName, 41, 40},     {F::Street1, 82, 70},       {F::Town, 153, 40},
          {F::PostalCode, 194, 25},     {F::Province, 220, 40},     {F::Country, 261, 40},      {F::Phone1, 302, 50},
          {F::Phone2, 353, 50},         {F::Fax, 404, 50},          {F::WorkPhone, 455, 50},    {F::Cellular, 506, 50},
          {F::Pager, 557, 50},          {F::EMail, 608, 100},       {F::WebSite, 709, 100},     {F::Birthday, 810, 20},
          {F::Comment, 831, 255},       {F::CieName, 1087, 40},     {F::CieStreet1, 1128, 70},  {F::CieTown, 1199, 40},
          {F::CiePostalCode, 1240, 25}, {F::CieProvince, 1266, 40}, {F::CieCountry, 1307, 40},  {F::CiePhone, 1348, 50},
          {F::CieFax, 1399, 50},        {F::CieEMail, 1450, 100},   {F::CieWebSite, 1551, 100}, {F::Title, 1667, 30},
          {F::Profession, 1699, 50}},
         1652,
         1698,
         "31/12/1999",
         QStringLiteral("31.12.1999")},
        {"v113", LegacyLayouts::v113(), "QuenzKX97113", 782, 505, v1Fields(20, 526, 255), -1, -1, "31/12/1999",
         QStringLiteral("31.12.1999")},
        // 1.00 reads birthdays as mm/dd/yyyy whatever the writer used.
        {"v100", LegacyLayouts::v100(), "QuenzKX97100", 767, -1, v1Fields(10, 516, 250), -1, -1, "12/31/1999",
         QStringLiteral("31.12.1999")},
        // DOS birthdays must already be in the user's format and stay as typed.
        {"dos",
         LegacyLayouts::dos(),
         "Phone Book",
         312,
         -1,
         {{F::LastName, 0, 20},
          {F::FirstName, 21, 20},
          {F::Street1, 42, 60},
          {F::Town, 103, 20},
          {F::PostalCode, 124, 10},
          {F::Province, 135, 20},
          {F::Country, 156, 20},
          {F::Phone1, 177, 20},
          {F::Phone2, 198, 20},
          {F::Fax, 219, 20},
          {F::Birthday, 240, 10},
          {F::Comment, 251, 60}},
         -1,
         -1,
         "1.2.1960",
         QStringLiteral("1.2.1960")},
    };
}

// Writes a string the way the legacy formats store it: the byte count at offset, then the bytes
// from offset + 1, overwriting the record in place.
void putString(QByteArray &record, int offset, QByteArrayView value)
{
    record[offset] = static_cast<char>(value.size());
    record.replace(offset + 1, value.size(), value.toByteArray());
}

// A distinct value filling the whole width, starting with the field's offset.
QByteArray fullValue(const StoredField &f)
{
    // Returns the decimal offset padded with one letter up to the full width. Offset 21 with width
    // 20 gives "21" followed by 18 'v' ('a' + 21 % 26). Each field's value is therefore distinct,
    // and a reader with a wrong offset or width produces a mismatch.
    return QByteArray::number(f.offset).leftJustified(f.width, static_cast<char>('a' + f.offset % 26));
}

// The header is zero-filled and as large as an entry. It carries the magic at offset 0 and, where
// the version has a slot for it, the writer's date format.
QByteArray header(const Version &v, QByteArrayView writerFormat)
{
    QByteArray h(v.recordSize, '\0');
    putString(h, 0, v.magic);
    if (v.dateFormatOffset >= 0)
        putString(h, v.dateFormatOffset, writerFormat);
    return h;
}

// Fills every stored field to its full width except the birthday, which takes the given bytes. An
// empty birthday leaves a zero length.
QByteArray record(const Version &v, bool male, QByteArrayView birthday)
{
    QByteArray r(v.recordSize, '\0');
    for (const StoredField &f : v.fields) {
        const QByteArray value = f.target == F::Birthday ? birthday.toByteArray() : fullValue(f);
        // No length byte here. The zero-filled record supplies the terminator, and a full-width
        // value leaves the zero at offset + width.
        if (f.nulTerminated)
            r.replace(f.offset, value.size(), value); // the terminator is the zero that follows
        else
            putString(r, f.offset, value);
    }
    // Bytes 12 to 14 are set as well, so the flag check in the first test catches a reader that
    // copies them.
    if (v.flagsOffset >= 0) {
        for (int i : {0, 2, 11, 12, 13, 14}) // the last three are never read
            r[v.flagsOffset + i] = 1;
    }
    // The first record gets 1 and the second 0, which the first test expects as Sex 1 and 2.
    // Versions without this byte expect 3 for both.
    if (v.maleOffset >= 0)
        r[v.maleOffset] = male ? 1 : 0;
    return r;
}

// Keeps the outputs of one read together: the entry list, the protection state and the returned
// status.
struct Result
{
    EntryList list;
    Protection protection;
    BookReadResult read;
};

// The fixed today keeps date handling reproducible. Protection is preset to a password, so the
// first test can check that reading a legacy book leaves it unprotected with an empty password.
void read(const LegacyLayout &layout, QByteArray file, Result &out, const DateFormat &userFormat = UserFormat)
{
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    BookLoadOptions options;
    options.userFormat = userFormat;
    options.today = QDate(2024, 6, 1);
    out.protection.set(QStringLiteral("left over"));
    out.read = readLegacyBook(buffer, layout, out.list, out.protection, options);
}

// Walks the chain from its start. The index must be below count(), which each caller asserts
// first.
const TPhoneBookEntry &entryAt(const EntryList &list, int index)
{
    return *std::next(list.chain().begin(), index);
}

class LegacyReader : public ::testing::TestWithParam<Version>
{
};

} // namespace

TEST_P(LegacyReader, ConvertsEveryFieldByItsLayout)
{
    const Version &v = GetParam();
    // Two entries: the first is male with the version's birthday, the second is female with no
    // birthday. They are followed by 7 bytes that are too short for a third record.
    const QByteArray file =
        header(v, "/d/M/yyyy") + record(v, true, v.storedBirthday) + record(v, false, {}) + QByteArray(7, 'x');
    Result r;
    read(v.layout, file, r);

    ASSERT_EQ(r.list.count(), 2);
    EXPECT_FALSE(r.protection.isProtected);
    EXPECT_TRUE(r.protection.password.isEmpty());
    // Only DOS reads mark the list modified, with "KX/DOS converted" as panel text. The other
    // versions leave it unmodified and blank.
    const bool dos = v.layout.dosText;
    EXPECT_EQ(r.list.isModified(), dos);
    EXPECT_EQ(r.list.modifiedPanelText(), dos ? QStringLiteral("KX/DOS converted") : QString());

    const TPhoneBookEntry &first = entryAt(r.list, 0);
    std::vector<F> stored;
    // Collects the ids the version stores and compares each one except the birthday byte for byte
    // with what record() wrote.
    for (const StoredField &f : v.fields) {
        stored.push_back(f.target);
        if (f.target != F::Birthday) {
            EXPECT_EQ(EntryFields::bytes(first, f.target), fullValue(f)) << EntryFields::field(f.target).name;
        }
    }
    EXPECT_EQ(first.Birthday.text(), v.expectedBirthday);
    // Any entry field the version does not store must stay empty, for example Street2 in 2.00 or
    // EMail in DOS.
    for (const EntryField &f : EntryFields::all()) {
        if (std::find(stored.begin(), stored.end(), f.id) == stored.end()) {
            EXPECT_TRUE(EntryFields::bytes(first, f.id).isEmpty()) << f.name;
        }
    }
    EXPECT_TRUE(first.Reserved.isEmpty());

    // A flag is true only at 0, 2 and 11, and only in versions that have a flag block.
    for (int i = 0; i < TPhoneBookEntry::FlagBlockSize; ++i) {
        const bool expected = v.flagsOffset >= 0 && (i == 0 || i == 2 || i == 11);
        EXPECT_EQ(first.flag(i), expected) << "flag " << i;
    }
    const TPhoneBookEntry &second = entryAt(r.list, 1);
    EXPECT_EQ(first.Sex, v.maleOffset >= 0 ? 1 : 3);
    EXPECT_EQ(second.Sex, v.maleOffset >= 0 ? 2 : 3);
    EXPECT_TRUE(second.Birthday.isEmpty());
}

// Names each instance after the version, so failures read as
// Versions/LegacyReader.ConvertsEveryFieldByItsLayout/v221 and so on.
INSTANTIATE_TEST_SUITE_P(Versions, LegacyReader, ::testing::ValuesIn(versions()),
                         [](const auto &info) { return std::string(info.param.name); });

// An unreadable birthday is kept as typed or emptied, depending on the version. Either way, a line
// naming the birthday is put before the comment.
TEST(LegacyBirthdays, UnreadableBirthdaysAreRepairedByVersionRule)
{
    struct Case
    {
        int version;
        QByteArray birthday;
        QString keptBirthday;
    } cases[] = {
        {0, "31/13/1999", QStringLiteral("31/13/1999")}, // 2.21 keeps the text
        {1, "99/99/1999", QStringLiteral("99/99/1999")}, // 2.00 likewise
        {3, "31/12/1999", QString()},                    // 1.00 reads mm/dd/yyyy and empties it
        {4, "13.45.1960", QString()},                    // DOS: not a date in the user's format
    };
    // Cases index this list, so 1.13 (index 2) is not covered here.
    const std::vector<Version> all = versions();
    for (const Case &c : cases) {
        const Version &v = all[c.version];
        Result r;
        read(v.layout, header(v, "/d/M/yyyy") + record(v, true, c.birthday), r);
        ASSERT_EQ(r.list.count(), 1) << v.name;
        const TPhoneBookEntry &e = entryAt(r.list, 0);
        EXPECT_EQ(e.Birthday.text(), c.keptBirthday) << v.name;
        // The notice is ASCII, so its QString length equals its byte length, which the slicing
        // below relies on.
        const QString line =
            QStringLiteral("[[ Birthday \"%1\" is not a valid date format ]]\r\n").arg(QString::fromLatin1(c.birthday));
        EXPECT_TRUE(e.Comment.text().startsWith(line)) << v.name << " " << e.Comment.text().toStdString();
        const auto comment =
            std::find_if(v.fields.begin(), v.fields.end(), [](const StoredField &f) { return f.target == F::Comment; });
        // The original comment follows the notice and is cut so that both together fit 2048 bytes.
        // For 2.21 the full 2048-byte comment loses its tail; for 2.00 the 255-byte comment stays
        // whole.
        EXPECT_EQ(e.Comment.bytes().sliced(line.size()), fullValue(*comment).left(2048 - line.size())) << v.name;
        EXPECT_EQ(r.list.modifiedPanelText(), QStringLiteral("Birthdays modified")) << v.name;
    }
}

// The DOS first record is a header with no entry data. Only the record after it is read, and its
// bytes are converted to the book's character set.
TEST(LegacyDos, FirstRecordIsSkippedAndTextsAreConverted)
{
    const Version v = versions()[4];
    QByteArray head(v.recordSize, '\0');
    putString(head, 0, "Not an entry");
    QByteArray rec(v.recordSize, '\0');
    putString(rec, 0, "\x80\x81\x9F\xA9\xE1\xFF\x8B");
    putString(rec, 251, "caf\x82 cr\x8Ame");

    Result r;
    read(v.layout, head + rec, r);
    ASSERT_EQ(r.list.count(), 1);
    const TPhoneBookEntry &e = entryAt(r.list, 0);
    // LastName is compared as raw bytes after conversion, and Comment as decoded text.
    EXPECT_EQ(e.LastName.bytes(), QByteArray("\xC7\xFC\x83_\xDF\xFF\x8B"));
    EXPECT_EQ(e.Comment.text(), QStringLiteral("café crème"));

    // A file holding only the header yields no entries but still reports the DOS conversion.
    Result empty;
    read(v.layout, head, empty);
    EXPECT_EQ(empty.list.count(), 0);
    EXPECT_EQ(empty.list.modifiedPanelText(), QStringLiteral("KX/DOS converted"));
}

// Length bytes larger than their field are clamped to the field width, and a terminated comment
// that lacks its zero stops at the field's end.
TEST(LegacyHostile, LengthsClampAndCommentsStopAtTheFieldEnd)
{
    const std::vector<Version> all = versions();
    {
        const Version &v = all[2]; // 1.13: LastName is 20 wide
        QByteArray rec(v.recordSize, 'N');
        // A length of 255 over a 20-wide LastName must yield only 20 bytes of 'N'.
        rec[0] = char(255);
        // A zero-length birthday keeps the birthday repair from adding a line to the comment.
        rec[505] = 0; // no birthday
        Result r;
        read(v.layout, header(v, "/d/M/yyyy") + rec, r);
        ASSERT_EQ(r.list.count(), 1);
        EXPECT_EQ(entryAt(r.list, 0).LastName.bytes(), QByteArray(20, 'N'));
        EXPECT_EQ(entryAt(r.list, 0).Comment.length(), 'N'); // the length byte 'N' (78) is below 255
    }
    {
        const Version &v = all[0]; // 2.21: comment without terminator
        QByteArray rec(v.recordSize, '\0');
        // The 2049 bytes cover 982 to 3030, so no zero appears before CieName's length byte at
        // 3031.
        rec.replace(982, 2049, QByteArray(2049, 'c'));
        Result r;
        read(v.layout, header(v, "/d/M/yyyy") + rec, r);
        ASSERT_EQ(r.list.count(), 1);
        EXPECT_EQ(entryAt(r.list, 0).Comment.bytes(), QByteArray(2048, 'c'));
    }
    for (const Version &v : all) {
        // Truncated inside the header or inside the first entry: no entries, nothing read past.
        for (qsizetype size : {qsizetype(0), qsizetype(v.recordSize - 1), qsizetype(2 * v.recordSize - 1)}) {
            Result r;
            read(v.layout, (header(v, "/d/M/yyyy") + record(v, true, {})).left(size), r);
            EXPECT_EQ(r.list.count(), 0) << v.name << " " << size;
        }
    }
}
