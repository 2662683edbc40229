/*
 * Checks EntryMatcher::firstMatch, which returns the first field of an entry, in a fixed walk
 * order, that contains the search text among the fields the search boxes allow. Matching ignores
 * case through a locale's upper-case table but keeps accents. The case table covers the presets,
 * the second street line, the full comment text and the e-mail slots. The second test fills every
 * field and removes the found field each round, so the match must move along the full 32-field
 * order.
 */
#include "common/EntryBuilder.h"
#include "search/EntryMatcher.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using SearchBoxes::Preset;

// Upper-casing follows the locale; these cases are written for English.
const UpperCaseTable kEnglish{QLocale(QLocale::English, QLocale::UnitedStates)};

SearchBoxes::FieldSet fieldsOf(Preset preset)
{
    // The preset's boxes are turned into the set of fields they allow.
    return SearchBoxes::fieldsOf(*SearchBoxes::presetBoxes(preset));
}

TEST(Matching, FirstMatchingFieldByTheRules)
{
    TPhoneBookEntry secondSlot = entryWith({{FieldId::LastName, "Nobody"}});
    // Only the second e-mail slot holds text; the first stays empty.
    secondSlot.EMail[1].setText(u"hidden@example.org");
    struct Case
    {
        const char *what;
        TPhoneBookEntry entry;
        QString text;
        Preset preset;
        std::optional<FieldId> expected;
    };
    const Case cases[] = {
        {"capitals find lower case in the middle of a first name", entryWith({{FieldId::FirstName, "Marianne"}}),
         "RIAN", Preset::All, FieldId::FirstName},
        {"lower case finds capitals", entryWith({{FieldId::Town, "MONTREAL"}}), "treal", Preset::All, FieldId::Town},
        {"accented letters match their capitals", entryWith({{FieldId::LastName, "Bélanger"}}), "BÉLA", Preset::All,
         FieldId::LastName},
        {"and the other way round", entryWith({{FieldId::LastName, "ÉMOND"}}), "émo", Preset::All, FieldId::LastName},
        {"accents are not folded", entryWith({{FieldId::LastName, "Bélanger"}}), "BELA", Preset::All, std::nullopt},
        {"an empty text matches nothing", entryWith({{FieldId::LastName, "Smith"}}), "", Preset::All, std::nullopt},
        {"a text no record can hold matches nothing", entryWith({{FieldId::LastName, "?"}}), "\u0141", Preset::All,
         std::nullopt},
        {"an unchecked field is not searched", entryWith({{FieldId::Town, "Paris"}}), "paris", Preset::Name,
         std::nullopt},
        {"Street covers its second line", entryWith({{FieldId::Street2, "Apt 4"}}), "apt", Preset::Address,
         FieldId::Street2},
        {"company comment only: Personal Info does not find it", entryWith({{FieldId::CieComment, "key account"}}),
         "ACCOUNT", Preset::PersonalInfo, std::nullopt},
        {"company comment only: All finds it", entryWith({{FieldId::CieComment, "key account"}}), "ACCOUNT",
         Preset::All, FieldId::CieComment},
        {"the comment is searched as its whole text",
         entryWith({{FieldId::Comment, QString(1500, QLatin1Char('x')) + "needle"}}), "NEEDLE", Preset::All,
         FieldId::Comment},
        {"only the first e-mail slot is searched", secondSlot, "hidden", Preset::All, std::nullopt},
        {"a text longer than the field", entryWith({{FieldId::Town, "Rome"}}), "Romeo", Preset::All, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the English table, so É pairs with é.
        EXPECT_EQ(EntryMatcher(c.text, fieldsOf(c.preset), kEnglish).firstMatch(c.entry), c.expected);
    }
}

// The fixed order of the walk and the view that shows each field.
TEST(Matching, FieldsAreTriedInTheWalkOrder)
{
    using V = EntryField::View;
    const std::array<std::pair<FieldId, V>, 32> order = {{
        {FieldId::LastName, V::Personal},    {FieldId::FirstName, V::Personal},
        {FieldId::Street1, V::Personal},     {FieldId::Street2, V::Personal},
        {FieldId::Town, V::Personal},        {FieldId::Province, V::Personal},
        {FieldId::PostalCode, V::Personal},  {FieldId::Country, V::Personal},
        {FieldId::Phone1, V::Personal},      {FieldId::Phone2, V::Personal},
        {FieldId::Fax, V::Personal},         {FieldId::WorkPhone, V::Personal},
        {FieldId::Cellular, V::Personal},    {FieldId::Pager, V::Personal},
        {FieldId::EMail, V::Personal},       {FieldId::WebSite, V::Personal},
        {FieldId::Birthday, V::Personal},    {FieldId::Comment, V::Personal},
        {FieldId::Title, V::Supplementary},  {FieldId::Profession, V::Supplementary},
        {FieldId::CieName, V::Business},     {FieldId::CieStreet1, V::Business},
        {FieldId::CieStreet2, V::Business},  {FieldId::CieTown, V::Business},
        {FieldId::CieProvince, V::Business}, {FieldId::CiePostalCode, V::Business},
        {FieldId::CieCountry, V::Business},  {FieldId::CiePhone, V::Business},
        {FieldId::CieFax, V::Business},      {FieldId::CieEMail, V::Business},
        {FieldId::CieWebSite, V::Business},  {FieldId::CieComment, V::Business},
    }};
    // Every field holds the text; dropping the fields one by one from the front of the order
    // moves the first match along it.
    TPhoneBookEntry entry = TPhoneBookEntry::blank();
    // Every field gets the same text, so the earliest allowed field always wins.
    for (const auto &[id, view] : order)
        EntryFields::setText(entry, id, QStringLiteral("7x7"));
    SearchBoxes::FieldSet fields;
    fields.set();
    for (const auto &[id, view] : order) {
        SCOPED_TRACE(EntryFields::field(id).name);
        // Upper-case "X" still finds the lower-case x in "7x7".
        const std::optional<FieldId> found = EntryMatcher(QStringLiteral("X"), fields).firstMatch(entry);
        ASSERT_EQ(found, id);
        EXPECT_EQ(EntryFields::field(*found).view, view);
        // Clearing the found field's bit makes the next round find the field after it, which
        // relies on FieldId values being bit positions in FieldSet.
        fields.reset(static_cast<size_t>(id));
    }
}

} // namespace
