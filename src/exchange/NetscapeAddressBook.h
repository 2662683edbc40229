#pragma once

#include <QByteArray>
#include <QIODevice>

class EntryList;
struct TPhoneBookEntry;

// The HTML-based address book file the Netscape mail client reads: a card per personal and
// per company e-mail address.
namespace NetscapeAddressBook {

// `userName` is stored text (Windows-1252) for the heading.
void write(QIODevice &out, const EntryList &book, QByteArrayView userName);
QByteArray personalCard(const TPhoneBookEntry &entry);
QByteArray businessCard(const TPhoneBookEntry &entry);

} // namespace NetscapeAddressBook
