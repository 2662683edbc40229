/*
 * Checks the stored phone-book record and its field table: where each field sits and how wide it
 * is, how text is cut to a field's width and converted to and from Windows-1252, how a damaged
 * length count or a missing terminator is kept inside the field, and the display-name, sex-text
 * and flag helpers of TPhoneBookEntry.
 */
#include "common/EntryBuilder.h"
#include "core/EntryFields.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(EntryRecord, FieldTableMatchesTheRecordLayout)
{
    // Offsets and widths of the stored record, including the two fields that are stored out
    // of display order (the postal codes before the provinces).
    const struct
    {
        FieldId id;
        int offset;
        int width;
    } cases[] = {
        {FieldId::LastName, 0, 80},        {FieldId::Town, 304, 40},         {FieldId::PostalCode, 345, 25},
        {FieldId::Province, 371, 40},      {FieldId::EMail, 759, 100},       {FieldId::WebSite, 1769, 100},
        {FieldId::Birthday, 2779, 20},     {FieldId::Comment, 2800, 2048},   {FieldId::CieName, 4849, 80},
        {FieldId::CiePostalCode, 5113, 25}, {FieldId::CieProvince, 5139, 40}, {FieldId::CieEMail, 5323, 100},
        {FieldId::CieWebSite, 6333, 100},  {FieldId::CieComment, 7343, 2048}, {FieldId::Title, 9407, 80},
        {FieldId::Profession, 9492, 80},
    };
    // Where fields are adjacent, each starts one past the end of the one before: Town at 304 with
    // width 40 ends at 344 and PostalCode starts at 345, which ends at 370 with Province at 371.
    for (const auto &c : cases) {
        const EntryField &f = EntryFields::field(c.id);
        EXPECT_EQ(f.offset, c.offset) << f.name;
        EXPECT_EQ(f.width, c.width) << f.name;
    }
    // The table holds 32 fields, twice the 16 checked above; byName finds a field by its name and
    // gives nullptr for a name not in the table.
    EXPECT_EQ(EntryFields::all().size(), 32u);
    EXPECT_EQ(EntryFields::byName(u"CieComment")->id, FieldId::CieComment);
    EXPECT_EQ(EntryFields::byName(u"Nope"), nullptr);
}

TEST(EntryRecord, AssignmentKeepsTheFirstCharactersThatFit)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    // Ninety characters into an 80-wide field keep the first 80, and the length count is set to
    // 80, not 90.
    EntryFields::setText(e, FieldId::LastName, QString(90, QLatin1Char('x')));
    EXPECT_EQ(EntryFields::text(e, FieldId::LastName), QString(80, QLatin1Char('x')));
    EXPECT_EQ(e.LastName.len, 80);

    // Of 3000 characters 2048 are kept, and the slot just past the width holds a zero, so the
    // character array is one longer than the width.
    EntryFields::setText(e, FieldId::Comment, QString(3000, QLatin1Char('c')));
    EXPECT_EQ(e.Comment.length(), 2048);
    EXPECT_EQ(e.Comment.chars[2048], 0);

    // Windows-1252 round trip of characters outside Latin-1 and of accented letters.
    EntryFields::setText(e, FieldId::Town, QStringLiteral("Montréal €"));
    // Only length() bytes are compared: é is stored as 0xE9 and € as 0x80.
    EXPECT_EQ(QByteArray(e.Town.bytes().data(), e.Town.length()), QByteArray("Montr\xE9" "al \x80"));
    EXPECT_EQ(e.Town.text(), QStringLiteral("Montréal €"));
}

TEST(EntryRecord, DamagedLengthsAndTerminatorsStayInsideTheField)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    // text() has to clamp the length 255 to the width 80 and, for Comment, stop at 2048 when no
    // zero is found, rather than read past the field.
    e.FirstName.len = 255; // larger than the field
    std::memset(e.FirstName.chars, 'f', sizeof e.FirstName.chars);
    std::memset(e.Comment.chars, 'k', sizeof e.Comment.chars); // no terminator
    EXPECT_EQ(EntryFields::text(e, FieldId::FirstName).size(), 80);
    EXPECT_EQ(EntryFields::text(e, FieldId::Comment).size(), 2048);
    EXPECT_EQ(e.Comment.text().size(), 2048);
}

TEST(EntryRecord, DisplayNameAndSexTexts)
{
    TPhoneBookEntry e = entryWith({{FieldId::LastName, QStringLiteral("Martin")}});
    // displayName joins first name, a space and last name, so an empty first name leaves a leading
    // space; with both at 80 characters the result is 80 + 1 + 80 = 161.
    EXPECT_EQ(e.displayName(), QStringLiteral(" Martin"));
    EntryFields::setText(e, FieldId::FirstName, QString(80, QLatin1Char('a')));
    EntryFields::setText(e, FieldId::LastName, QString(80, QLatin1Char('b')));
    EXPECT_EQ(e.displayName().size(), 161);

    // Only 1 and 2 have their own text; 0 and 3 both give the same fallback.
    EXPECT_EQ(TPhoneBookEntry::sexText(1), QStringLiteral("Male"));
    EXPECT_EQ(TPhoneBookEntry::sexText(2), QStringLiteral("Female"));
    EXPECT_EQ(TPhoneBookEntry::sexText(0), QStringLiteral("Not applicable"));
    EXPECT_EQ(TPhoneBookEntry::sexText(3), QStringLiteral("Not applicable"));
}

TEST(EntryRecord, TransientFlagsAreClearedAndUserFlagsKept)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    // With every flag set to 1, clearTransientFlags keeps flags 0 to 11, clears 12 and 13, and
    // birthdayAnnounced then reads false.
    std::memset(e.Flags, 1, sizeof e.Flags);
    e.clearTransientFlags();
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(e.flag(i));
    EXPECT_FALSE(e.flag(12));
    EXPECT_FALSE(e.flag(13));
    EXPECT_FALSE(e.birthdayAnnounced());
}
