/*
 * Tests EntryText's helpers: the name line in either name order, the town line in both address
 * formats, the company address lines, and the placeholders printed in empty blocks.
 */
#include "print/layouts/EntryText.h"

#include "common/EntryBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryTextTest, NameLines)
{
    struct Case
    {
        QString last, first, title;
        bool lastNameFirst;
        QString expected;
    };
    // With last name first, the names are joined by ", "; otherwise by a space. A missing name
    // leaves only the other one. A title follows after three spaces, in parentheses.
    const Case cases[] = {
        {"Abel", "Ann", "", true, "Abel, Ann"},
        {"Abel", "Ann", "", false, "Ann Abel"},
        {"", "Ann", "Dr.", true, "Ann   (Dr.)"},
        {"Abel", "", "", false, "Abel"},
        {"", "", "", true, ""},
    };
    for (const Case &c : cases) {
        const TPhoneBookEntry e =
            entryWith({{FieldId::LastName, c.last}, {FieldId::FirstName, c.first}, {FieldId::Title, c.title}});
        EXPECT_EQ(EntryText::bookName(e, c.lastNameFirst), c.expected);
    }
}

TEST(EntryTextTest, TownLines)
{
    struct Case
    {
        QString town, province, postal;
        int format;
        QString expected;
    };
    // Format 1 puts the town first and the postal code last; format 0 puts the postal code first.
    // A missing province drops its comma. With an empty postal code, the separating space stays,
    // so the line ends or begins with a space.
    const Case cases[] = {
        {"Quebec", "QC", "G1A", 1, "Quebec, QC G1A"},
        {"Quebec", "QC", "G1A", 0, "G1A Quebec, QC"},
        {"Quebec", "", "G1A", 1, "Quebec G1A"},
        {"Quebec", "", "G1A", 0, "G1A Quebec"},
        {"", "QC", "G1A", 1, "QC G1A"},
        {"", "QC", "G1A", 0, "G1A QC"},
        {"", "", "G1A", 1, "G1A"},
        {"Quebec", "QC", "", 1, "Quebec, QC "},
        {"Quebec", "", "", 0, " Quebec"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EntryText::townLine(c.town, c.province, c.postal, c.format), c.expected);
}

TEST(EntryTextTest, CompanyAddressAndPlaceholders)
{
    const TPhoneBookEntry e = entryWith(
        {{FieldId::CieStreet1, "9 Dock Rd"}, {FieldId::CieProvince, "IL"}, {FieldId::CiePostalCode, "61602"}});
    // Fields the entry lacks stay as empty strings in their positions.
    EXPECT_EQ(EntryText::companyAddress(e), (QStringList{"9 Dock Rd", "", "IL", "61602"}));
    EXPECT_EQ(EntryText::cellPlaceholder().count('_'), 17);
    EXPECT_TRUE(EntryText::cellPlaceholder().endsWith("_ "));
    // The comment placeholder is six lines joined by CR LF. The first is 38 underscores separated
    // by spaces.
    const QStringList lines = EntryText::commentPlaceholder().split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringList(38, "_").join(' '));
}

} // namespace
