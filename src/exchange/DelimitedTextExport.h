#pragma once

#include <QByteArray>
#include <QIODevice>

class EntryList;
struct TPhoneBookEntry;

// The comma-delimited export: one line of 33 quoted values per entry, in the book's order.
namespace DelimitedTextExport {

constexpr int MaxValueLength = 252;

QByteArray headerLine();
QByteArray line(const TPhoneBookEntry &entry);
void write(QIODevice &out, const EntryList &book, bool includeHeaders);

} // namespace DelimitedTextExport
