#pragma once

#include <QString>

struct TPhoneBookEntry;

// The envelope address "Copy address" puts on the clipboard, lines separated by CR LF.
namespace AddressText {

enum class Kind
{
    Personal, // the Personal and Supplementary views
    Business,
};

// `lastNameFirst` and `addressFormat` are the settings LastNameFirst and AddressFormat (0 or 1).
QString of(const TPhoneBookEntry &entry, Kind kind, bool lastNameFirst, int addressFormat);

} // namespace AddressText
