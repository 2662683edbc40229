#pragma once

#include <QByteArray>
#include <initializer_list>

struct TPhoneBookEntry;

// Names and descriptions the address book, bookmark and nickname exports build from an entry,
// as stored (Windows-1252), not yet escaped for any file.
namespace EntryTexts {

// The pieces one after the other.
QByteArray join(std::initializer_list<QByteArrayView> pieces);

// FirstName + " " + LastName.
QByteArray displayName(const TPhoneBookEntry &entry);
// "Lives in Town (Province, Country)." and the like; empty without a town.
QByteArray residence(const TPhoneBookEntry &entry);
// "Established in CieTown (...)."; empty without a company town.
QByteArray establishment(const TPhoneBookEntry &entry);
// Keeps ASCII letters and digits only.
QByteArray lettersAndDigits(QByteArrayView text);
// The web site or e-mail slot is worth a link: not empty and not just "http://" in any case.
bool isWebSite(QByteArrayView address);

} // namespace EntryTexts
