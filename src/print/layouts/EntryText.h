#pragma once

#include "core/TPhoneBookEntry.h"

#include <QString>
#include <QStringList>

// The texts the printed pages make of an entry, and what a block without an entry shows.
namespace EntryText {

// "_ _ ... _ " (17 underscores, each followed by a blank).
QString cellPlaceholder();
QString birthdayPlaceholder();
// Six lines of 38 underscores separated by blanks, joined by CR LF.
QString commentPlaceholder();

// Name line of the printed books: "Last, First" or "First Last", one alone when the other is
// empty; a title follows as "   (Title)".
QString bookName(const TPhoneBookEntry &entry, bool lastNameFirst);
// The town line by the address format (1: town first, 0: postal code first).
QString townLine(const QString &town, const QString &province, const QString &postalCode, int addressFormat);
// Rows 1 to 4 of the printed civic address.
QStringList bookAddress(const TPhoneBookEntry &entry, int addressFormat);
// Rows 1 to 4 of the printed company address (never by the address format).
QStringList companyAddress(const TPhoneBookEntry &entry);
// "a, b", or one alone, or empty.
QString joinedPair(const QString &a, const QString &b);

} // namespace EntryText
