/*
 * Describes each earlier phone book format as data. Each format has a table of where every stored
 * field sits in a record and which entry field it becomes. Each format also has one LegacyLayout
 * with its record size and the offsets of its header date format, flags and sex byte. Offsets are
 * byte positions within one record. Each accessor builds its layout once, as a function-local
 * static, and returns that same object on every call, so pointers from forVersion stay valid for
 * the whole run.
 */
#include "storage/LegacyLayout.h"

namespace {

using K = EntryField::Kind;
using F = FieldId;

// Short fields take a length byte plus `width` characters, and Text fields take `width` characters
// plus a terminating NUL, so each field starts where the previous one ends. LastName at 0 takes 81
// bytes and FirstName starts at 81. Comment at 982 takes 2049 bytes and CieName starts at 3031.
// Profession at 5853 ends at 5934, the record size.
constexpr LegacyField kV221Fields[] = {
    {F::LastName, 0, 80, K::Short},
    {F::FirstName, 81, 80, K::Short},
    {F::Street1, 162, 70, K::Short},
    {F::Street2, 233, 70, K::Short},
    {F::Town, 304, 40, K::Short},
    {F::PostalCode, 345, 25, K::Short},
    {F::Province, 371, 40, K::Short},
    {F::Country, 412, 40, K::Short},
    {F::Phone1, 453, 50, K::Short},
    {F::Phone2, 504, 50, K::Short},
    {F::Fax, 555, 50, K::Short},
    {F::WorkPhone, 606, 50, K::Short},
    {F::Cellular, 657, 50, K::Short},
    {F::Pager, 708, 50, K::Short},
    {F::EMail, 759, 100, K::Short},
    {F::WebSite, 860, 100, K::Short},
    {F::Birthday, 961, 20, K::Short},
    {F::Comment, 982, 2048, K::Text},
    {F::CieName, 3031, 80, K::Short},
    {F::CieStreet1, 3112, 70, K::Short},
    {F::CieStreet2, 3183, 70, K::Short},
    {F::CieTown, 3254, 40, K::Short},
    {F::CiePostalCode, 3295, 25, K::Short},
    {F::CieProvince, 3321, 40, K::Short},
    {F::CieCountry, 3362, 40, K::Short},
    {F::CiePhone, 3403, 50, K::Short},
    {F::CieFax, 3454, 50, K::Short},
    {F::CieEMail, 3505, 100, K::Short},
    {F::CieWebSite, 3606, 100, K::Short},
    {F::CieComment, 3707, 2048, K::Text},
    {F::Title, 5771, 80, K::Short},
    {F::Profession, 5853, 80, K::Short},
};

// Every field here is Short, even Comment, whose 255 characters are the most a length byte can
// count: 831 + 256 = 1087, where CieName starts. The flags start at 1652, right after CieWebSite
// ends, and the sex byte at 1698 sits between Title and Profession.
constexpr LegacyField kV200Fields[] = {
    {F::LastName, 0, 40, K::Short},       {F::FirstName, 41, 40, K::Short},    {F::Street1, 82, 70, K::Short},
    {F::Town, 153, 40, K::Short},         {F::PostalCode, 194, 25, K::Short},  {F::Province, 220, 40, K::Short},
    {F::Country, 261, 40, K::Short},      {F::Phone1, 302, 50, K::Short},      {F::Phone2, 353, 50, K::Short},
    {F::Fax, 404, 50, K::Short},          {F::WorkPhone, 455, 50, K::Short},   {F::Cellular, 506, 50, K::Short},
    {F::Pager, 557, 50, K::Short},        {F::EMail, 608, 100, K::Short},      {F::WebSite, 709, 100, K::Short},
    {F::Birthday, 810, 20, K::Short},     {F::Comment, 831, 255, K::Short},    {F::CieName, 1087, 40, K::Short},
    {F::CieStreet1, 1128, 70, K::Short},  {F::CieTown, 1199, 40, K::Short},    {F::CiePostalCode, 1240, 25, K::Short},
    {F::CieProvince, 1266, 40, K::Short}, {F::CieCountry, 1307, 40, K::Short}, {F::CiePhone, 1348, 50, K::Short},
    {F::CieFax, 1399, 50, K::Short},      {F::CieEMail, 1450, 100, K::Short},  {F::CieWebSite, 1551, 100, K::Short},
    {F::Title, 1667, 30, K::Short},       {F::Profession, 1699, 50, K::Short},
};

// Versions 1.13 and 1.00 share these fields, up to offset 504.
#define V1_COMMON_FIELDS                                                                                               \
    {F::LastName, 0, 20, K::Short}, {F::FirstName, 21, 20, K::Short}, {F::Street1, 42, 60, K::Short},                  \
        {F::Town, 103, 20, K::Short}, {F::PostalCode, 124, 10, K::Short}, {F::Province, 135, 20, K::Short},            \
        {F::Country, 156, 20, K::Short}, {F::Phone1, 177, 20, K::Short}, {F::Phone2, 198, 20, K::Short},               \
        {F::Fax, 219, 20, K::Short}, {F::WorkPhone, 240, 20, K::Short}, {F::Cellular, 261, 20, K::Short},              \
        {F::Pager, 282, 20, K::Short}, {F::EMail, 303, 100, K::Short},                                                 \
    {                                                                                                                  \
        F::WebSite, 404, 100, K::Short                                                                                 \
    }

// Birthday takes 505 + 21 = 526 and Comment takes 526 + 256 = 782, the 1.13 record size.
constexpr LegacyField kV113Fields[] = {
    V1_COMMON_FIELDS,
    {F::Birthday, 505, 20, K::Short},
    {F::Comment, 526, 255, K::Short},
};

// A narrower Birthday and Comment: 505 + 11 = 516 and 516 + 251 = 767, the 1.00 record size.
constexpr LegacyField kV100Fields[] = {
    V1_COMMON_FIELDS,
    {F::Birthday, 505, 10, K::Short},
    {F::Comment, 516, 250, K::Short},
};

#undef V1_COMMON_FIELDS

// The record ends with Comment at 251 + 61 = 312, its record size; it has no WorkPhone, Cellular,
// Pager, EMail or WebSite field.
constexpr LegacyField kDosFields[] = {
    {F::LastName, 0, 20, K::Short},  {F::FirstName, 21, 20, K::Short},   {F::Street1, 42, 60, K::Short},
    {F::Town, 103, 20, K::Short},    {F::PostalCode, 124, 10, K::Short}, {F::Province, 135, 20, K::Short},
    {F::Country, 156, 20, K::Short}, {F::Phone1, 177, 20, K::Short},     {F::Phone2, 198, 20, K::Short},
    {F::Fax, 219, 20, K::Short},     {F::Birthday, 240, 10, K::Short},   {F::Comment, 251, 60, K::Short},
};

using Rule = LegacyLayout::BirthdayRule;
constexpr int None = LegacyLayout::None;

} // namespace

namespace LegacyLayouts {

const LegacyLayout &v221()
{
    // The values are positional: version text, record size, header date format offset, birthday
    // rule, fixed format, flags offset, sex byte offset, DOS text, fields. The header keeps its
    // date format at 961, where an entry keeps Birthday. The flags follow CieComment at 3707 +
    // 2049 = 5756, and the sex byte sits at 5852, between Title and Profession.
    static const LegacyLayout layout{"97221", 5934, 961,   Rule::HeaderFormat, std::nullopt,
                                     5756,    5852, false, kV221Fields};
    return layout;
}

const LegacyLayout &v200()
{
    // Here too the header date format sits at Birthday's offset, 810.
    static const LegacyLayout layout{"97200", 1750, 810,   Rule::HeaderFormat, std::nullopt,
                                     1652,    1698, false, kV200Fields};
    return layout;
}

const LegacyLayout &v113()
{
    // 1.13 has no flags or sex field; its header date format is at Birthday's offset, 505.
    static const LegacyLayout layout{"97113", 782,  505,   Rule::HeaderFormat, std::nullopt,
                                     None,    None, false, kV113Fields};
    return layout;
}

const LegacyLayout &v100()
{
    // 1.00 headers name no date format, so every birthday is read with this fixed slash-separated
    // month, day, year format.
    static const LegacyLayout layout{
        "97100", 767,  None,  Rule::FixedFormat, DateFormat{QLatin1Char('/'), QStringLiteral("mm/dd/yyyy")},
        None,    None, false, kV100Fields};
    return layout;
}

const LegacyLayout &dos()
{
    // Has no header date format, flags or sex byte; this is the only layout with dosText set.
    static const LegacyLayout layout{"dos", 312, None, Rule::UserFormat, std::nullopt, None, None, true, kDosFields};
    return layout;
}

// Any kind without a case here gets nullptr, so the result must be checked before use.
const LegacyLayout *forVersion(BookVersion::Kind kind)
{
    switch (kind) {
    case BookVersion::Kind::V221:
        return &v221();
    case BookVersion::Kind::V200:
        return &v200();
    case BookVersion::Kind::V113:
        return &v113();
    case BookVersion::Kind::V100:
        return &v100();
    case BookVersion::Kind::Dos:
        return &dos();
    default:
        return nullptr;
    }
}

} // namespace LegacyLayouts
