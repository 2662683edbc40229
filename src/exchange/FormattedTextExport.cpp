/*
 * Builds fixed-width text lines, with each column cut or padded to its width in bytes. With
 * headers, a header line and a dashed separator line come first, and entry lines use " | " between
 * columns; without headers, a single space is used.
 */
#include "exchange/FormattedTextExport.h"

#include "core/EntryList.h"
#include "exchange/ExportColumns.h"

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Cuts the text to width bytes, then pads it with fill; for example "Paris" at width 8 gives
// "Paris" plus three spaces, and a longer text is truncated.
void appendPadded(QByteArray &line, QByteArrayView text, int width, char fill = ' ')
{
    const QByteArrayView cut = text.first(std::min<qsizetype>(text.size(), width));
    line += cut;
    line += QByteArray(width - cut.size(), fill);
}

} // namespace

namespace FormattedTextExport {

QByteArray headerLine()
{
    QByteArray line;
    const auto columns = ExportColumns::all();
    for (size_t i = 0; i < columns.size(); ++i) {
        appendPadded(line, columns[i].textHeader, columns[i].width);
        // The header line has no separator after its last column, while entry lines end with one
        // before CRLF.
        if (i + 1 < columns.size())
            line += " | ";
    }
    return line + kLineEnd;
}

QByteArray separatorLine()
{
    QByteArray line;
    const auto columns = ExportColumns::all();
    for (size_t i = 0; i < columns.size(); ++i) {
        // "-+-" is as wide as " | ", so each + sits under a |.
        line += QByteArray(columns[i].width, '-');
        if (i + 1 < columns.size())
            line += "-+-";
    }
    return line + kLineEnd;
}

QByteArray line(const TPhoneBookEntry &entry, bool withSeparators)
{
    QByteArray line;
    // The 33 widths add up to 5892, plus 99 bytes of separators and the CRLF makes 5993, so an
    // entry line never outgrows this reserve.
    line.reserve(6000);
    for (const ExportColumn &column : ExportColumns::all()) {
        appendPadded(line, ExportColumns::bytes(entry, column), column.width);
        line += withSeparators ? QByteArrayView(" | ") : QByteArrayView(" ");
    }
    return line + kLineEnd;
}

void write(QIODevice &out, const EntryList &book, bool includeHeaders)
{
    if (includeHeaders) {
        out.write(headerLine());
        out.write(separatorLine());
    }
    for (int i = 1; i <= book.indexSize(); ++i)
        out.write(line(*book.at(i), includeHeaders));
}

} // namespace FormattedTextExport
