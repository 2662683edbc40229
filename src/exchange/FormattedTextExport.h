#pragma once

#include <QByteArray>
#include <QIODevice>

class EntryList;
struct TPhoneBookEntry;

// The formatted text export: every column padded to its width, optionally under a header
// line and a separator line.
namespace FormattedTextExport {

QByteArray headerLine();
QByteArray separatorLine();
QByteArray line(const TPhoneBookEntry &entry, bool withSeparators);
void write(QIODevice &out, const EntryList &book, bool includeHeaders);

} // namespace FormattedTextExport
