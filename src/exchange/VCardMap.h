#pragma once

#include "core/EntryFields.h"

#include <array>

// Where the fields of an entry go in a card; docs/vcard.md has the whole table.
namespace VCardMap {

struct Phone
{
    FieldId field;
    const char *types; // the TYPE parameter written
};

// In record order, which is also the order of the TEL lines.
inline constexpr std::array<Phone, 8> Phones = {{
    {FieldId::Phone1, "home,voice"},
    {FieldId::Phone2, "home,voice"},
    {FieldId::Fax, "home,fax"},
    {FieldId::WorkPhone, "work,voice"},
    {FieldId::Cellular, "cell"},
    {FieldId::Pager, "pager"},
    {FieldId::CiePhone, "work,voice,x-company"},
    {FieldId::CieFax, "work,fax"},
}};

struct Address
{
    FieldId street1, street2, town, province, postalCode, country;
    const char *type;
};

inline constexpr Address HomeAddress{FieldId::Street1,  FieldId::Street2,    FieldId::Town,
                                     FieldId::Province, FieldId::PostalCode, FieldId::Country, "home"};
inline constexpr Address WorkAddress{FieldId::CieStreet1,  FieldId::CieStreet2,    FieldId::CieTown,
                                     FieldId::CieProvince, FieldId::CiePostalCode, FieldId::CieCountry, "work"};

// Properties and parameters of our own, for what vCard has no place for.
inline constexpr const char *SlotParam = "X-TELVANE-SLOT";
inline constexpr const char *BirthdayText = "X-TELVANE-BIRTHDAY";
inline constexpr const char *SexValue = "X-TELVANE-SEX";
inline constexpr const char *FlagNumbers = "X-TELVANE-FLAGS";

} // namespace VCardMap
