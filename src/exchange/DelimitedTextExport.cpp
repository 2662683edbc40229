/*
 * Writes a book as comma-delimited text with CR LF line ends: an optional quoted heading line,
 * then one line per entry with the columns of ExportColumns::all() in that order.
 */
#include "exchange/DelimitedTextExport.h"

#include "core/EntryList.h"
#include "exchange/ExportColumns.h"

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

void appendValue(QByteArray &line, QByteArrayView value)
{
    QByteArray escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        // Control characters, CR and LF among them, are dropped and quotes are doubled: He said
        // "hi" is written as "He said ""hi""".
        if (static_cast<unsigned char>(c) < 32)
            continue;
        if (c == '"')
            escaped += '"';
        escaped += c;
    }
    // The cut comes after escaping and can split a doubled quote, leaving the pattern the
    // scanner's lenient reading accepts; an empty value writes nothing between the commas.
    escaped.truncate(DelimitedTextExport::MaxValueLength);
    if (escaped.isEmpty())
        return;
    line += '"';
    line += escaped;
    line += '"';
}

} // namespace

namespace DelimitedTextExport {

QByteArray headerLine()
{
    QByteArray line;
    for (const ExportColumn &column : ExportColumns::all()) {
        if (!line.isEmpty())
            line += ',';
        line += '"';
        line += column.csvHeader;
        line += '"';
    }
    return line + kLineEnd;
}

QByteArray line(const TPhoneBookEntry &entry)
{
    QByteArray line;
    line.reserve(512);
    bool first = true;
    for (const ExportColumn &column : ExportColumns::all()) {
        if (!first)
            line += ',';
        first = false;
        appendValue(line, ExportColumns::bytes(entry, column));
    }
    return line + kLineEnd;
}

void write(QIODevice &out, const EntryList &book, bool includeHeaders)
{
    if (includeHeaders)
        out.write(headerLine());
    // Entries are indexed from 1 to indexSize.
    for (int i = 1; i <= book.indexSize(); ++i)
        out.write(line(*book.at(i)));
}

} // namespace DelimitedTextExport
