/*
 * Feeds a full entry and a sparse entry through AddressText::of and compares the envelope text,
 * with lines joined by CRLF, for each kind, name order and format.
 */
#include "comm/AddressText.h"

#include "common/EntryBuilder.h"

#include <gtest/gtest.h>

namespace {

using Kind = AddressText::Kind;

TEST(AddressText, EnvelopeLinesByViewAndSettings)
{
    const TPhoneBookEntry full = entryWith({
        {FieldId::FirstName, "Ann"},
        {FieldId::LastName, "Lee"},
        {FieldId::Street1, "1 Main St"},
        {FieldId::Street2, "Apt 2"},
        {FieldId::Town, "Springfield"},
        {FieldId::Province, "IL"},
        {FieldId::PostalCode, "62701"},
        {FieldId::Country, "USA"},
        {FieldId::CieName, "Acme"},
        {FieldId::CieStreet1, "9 Works Rd"},
        {FieldId::CieTown, "Shelbyville"},
        {FieldId::CieProvince, "IL"},
        {FieldId::CiePostalCode, "62565"},
    });
    // Only a last name and a town: the empty first name and postal code keep their separating
    // blanks, giving " Lee" and " Lyon ".
    const TPhoneBookEntry sparse = entryWith({{FieldId::LastName, "Lee"}, {FieldId::Town, "Lyon"}});
    struct Case
    {
        const char *what;
        const TPhoneBookEntry &entry;
        Kind kind;
        bool lastNameFirst;
        int format;
        QString expected;
    };
    // Format 0 puts the postal code before the town and format 1 after it, with a comma only in
    // the personal case. lastNameFirst changes only the personal name line, and an empty country
    // still leaves a closing CRLF.
    const Case cases[] = {
        {"personal, first name first, postal code first", full, Kind::Personal, false, 0,
         "Ann Lee\r\n1 Main St\r\nApt 2\r\n62701 Springfield IL\r\nUSA"},
        {"personal, last name first, town first with a comma", full, Kind::Personal, true, 1,
         "Lee Ann\r\n1 Main St\r\nApt 2\r\nSpringfield, IL 62701\r\nUSA"},
        {"business, postal code first; empty country is an empty last line", full, Kind::Business, false, 0,
         "Acme\r\n9 Works Rd\r\n62565 Shelbyville IL\r\n"},
        {"business, town first without a comma", full, Kind::Business, true, 1,
         "Acme\r\n9 Works Rd\r\nShelbyville IL 62565\r\n"},
        {"empty streets are left out, the rest stays", sparse, Kind::Personal, false, 0, " Lee\r\n Lyon \r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AddressText::of(c.entry, c.kind, c.lastNameFirst, c.format), c.expected);
    }
}

} // namespace
