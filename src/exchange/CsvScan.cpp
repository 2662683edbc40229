/*
 * Splits decoded text into a CsvTable of records and fields and measures each column. scanText
 * cuts the text into physical lines, and readRecord reads one record with StrictSplitter, joining
 * further lines while a quoted field is open; a record that is not well-formed is read again from
 * its first line alone with LenientSplitter. The first record fixes the column count, later ones
 * are cut to it, and measure widens the columns. scan and scanFile put decoding and file reading
 * in front of scanText.
 */
#include "exchange/CsvScan.h"

#include "exchange/CsvText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QChar kQuote = QLatin1Char('"');

// The lenient reading, for lines that are not well-formed: a quote opens or closes quoting
// wherever it stands, and a doubled quote directly before the delimiter or the end of the line
// closes the field (what a writer that cut a value after a doubled quote leaves).
class LenientSplitter
{
public:
    // Trace for "a""",b: the quote at 0 opens quoting, the pair at 2 and 3 is followed by the
    // delimiter and so closes it, and the comma at 4 starts field 1. Field 0 loses its outer
    // quotes and keeps a"" as a quoted span, which cell turns into a".
    static std::vector<CsvTable::Span> split(const QString &text, QChar delimiter)
    {
        std::vector<qsizetype> starts{0};
        bool inQuotes = false;
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = text[i];
            if (inQuotes) {
                if (c != kQuote)
                    continue;
                const bool pair = i + 1 < size && text[i + 1] == kQuote;
                const qsizetype after = pair ? i + 2 : i + 1;
                // A doubled quote is an escaped quote only when something other than the delimiter
                // follows it; before the delimiter or at the end it closes quoting, and i moves
                // past both quotes.
                if (pair && after < size && text[after] != delimiter) {
                    ++i; // an escaped quote
                    continue;
                }
                inQuotes = false;
                i = after - 1;
            } else if (c == delimiter) {
                starts.push_back(i + 1);
            } else if (c == kQuote) {
                inQuotes = true;
            }
        }
        std::vector<CsvTable::Span> spans;
        spans.reserve(starts.size());
        for (size_t f = 0; f < starts.size(); ++f) {
            const qsizetype from = starts[f];
            const qsizetype to = f + 1 < starts.size() ? starts[f + 1] - 1 : size;
            CsvTable::Span span{from, to - from, false};
            // A span counts as quoted only when it has at least two characters and both starts and
            // ends with a quote; otherwise its text is kept raw.
            if (span.length >= 2 && text[from] == kQuote && text[to - 1] == kQuote)
                span = {from + 1, span.length - 2, true};
            spans.push_back(span);
        }
        return spans;
    }
};

// The well-formed reading: a field is plain text without quotes, or enclosed in quotes with
// its quotes doubled, and then it may hold delimiters and line breaks.
class StrictSplitter
{
public:
    enum class Outcome
    {
        Done,
        NeedsNextLine, // the text ends inside a quoted field
        Malformed,
    };

    explicit StrictSplitter(QChar delimiter) : m_delimiter(delimiter) {}

    // Each call starts from the beginning of the text, so readRecord re-splits the whole joined
    // record each time it adds a line. An empty text gives one empty field, and a trailing
    // delimiter adds an empty last field: "a," gives two.
    Outcome split(const QString &text)
    {
        m_spans.clear();
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (true) {
            if (i < size && text[i] == kQuote) {
                const qsizetype from = ++i;
                while (true) {
                    if (i >= size)
                        return Outcome::NeedsNextLine;
                    if (text[i] != kQuote) {
                        ++i;
                    } else if (i + 1 < size && text[i + 1] == kQuote) {
                        i += 2;
                    } else if (i + 1 == size || text[i + 1] == m_delimiter) {
                        break;
                    } else {
                        return Outcome::Malformed;
                    }
                }
                m_spans.push_back({from, i - from, true});
                ++i; // past the closing quote
            } else {
                const qsizetype from = i;
                while (i < size && text[i] != m_delimiter) {
                    if (text[i] == kQuote)
                        return Outcome::Malformed;
                    ++i;
                }
                m_spans.push_back({from, i - from, false});
            }
            if (i >= size)
                return Outcome::Done;
            ++i; // past the delimiter
        }
    }

    std::vector<CsvTable::Span> takeSpans() { return std::move(m_spans); }

private:
    QChar m_delimiter;
    std::vector<CsvTable::Span> m_spans;
};

// The file's physical lines, without their CR LF or LF.
std::vector<QStringView> physicalLines(const QString &text)
{
    // The do-while yields one empty line for empty text, and a final line break adds no empty line
    // after it: "a\r\nb\n" gives "a" and "b".
    std::vector<QStringView> lines;
    qsizetype start = 0;
    do {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        const qsizetype cut = (end > start && text[end - 1] == QLatin1Char('\r')) ? end - 1 : end;
        lines.push_back(QStringView(text).sliced(start, cut - start));
        start = next;
    } while (start < text.size());
    return lines;
}

// One record from physical line `first` on; `last` is set to the last line it took.
CsvTable::Row readRecord(const std::vector<QStringView> &lines, size_t first, size_t &last, QChar delimiter)
{
    CsvTable::Row row;
    row.text = lines[first].toString();
    last = first;
    StrictSplitter strict(delimiter);
    StrictSplitter::Outcome outcome = strict.split(row.text);
    QString joined = row.text;
    // Lines are rejoined with CR LF, so a break inside a quoted field reads as CR LF whatever the
    // file used. If the text ends while the field is still open, the outcome stays NeedsNextLine
    // and the lenient reading below applies.
    while (outcome == StrictSplitter::Outcome::NeedsNextLine && last + 1 < lines.size()) {
        joined += QLatin1String("\r\n");
        joined += lines[++last];
        outcome = strict.split(joined);
    }
    if (outcome == StrictSplitter::Outcome::Done) {
        row.text = std::move(joined);
        row.fields = strict.takeSpans();
        return row;
    }
    // Not well-formed: the line alone, read leniently, so that a stray quote cannot swallow
    // the lines after it.
    last = first;
    row.fields = LenientSplitter::split(row.text, delimiter);
    return row;
}

void measure(CsvTable &table, const CsvTable::Row &row)
{
    // Fields beyond the column count are not measured, and an empty unquoted field other than the
    // last leaves its column untouched.
    const size_t count = std::min(row.fields.size(), table.columns.size());
    for (size_t c = 0; c < count; ++c) {
        const CsvTable::Span &span = row.fields[c];
        const bool last = c + 1 == row.fields.size();
        if (!span.quoted && !last && span.length == 0)
            continue;
        CsvTable::Column &column = table.columns[c];
        column.type = 1;
        qsizetype length = span.length;
        // Doubled quotes count as one character each: the quoted span a""b is 4 long and measures
        // 3. Widths stop at MaxColumnWidth.
        if (span.quoted)
            length -= QStringView(row.text).sliced(span.start, span.length).count(QLatin1String("\"\""));
        column.width =
            std::max<int>(column.width, static_cast<int>(std::min<qsizetype>(length, CsvTable::MaxColumnWidth)));
    }
}

} // namespace

namespace CsvScan {

QStringList fields(const QString &line, QChar delimiter)
{
    // scanText always gives at least one row, so cell(0, c) has a line to read; only the first
    // record's fields are returned.
    const CsvTable table = scanText(line, delimiter);
    QStringList out;
    for (int c = 0; c < table.columnCount(); ++c)
        out << table.cell(0, c);
    return out;
}

CsvTable scanText(const QString &text, QChar delimiter)
{
    CsvTable table;
    table.delimiter = delimiter;
    const std::vector<QStringView> lines = physicalLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Passing i as `last` moves the loop past every line the record took, so a quoted field
        // spanning three lines makes one row.
        CsvTable::Row row = readRecord(lines, i, i, delimiter);
        // The first record decides the column count, capped at MaxColumns.
        if (table.rows.empty())
            table.columns.resize(std::min<size_t>(row.fields.size(), CsvTable::MaxColumns));
        if (row.fields.size() > table.columns.size())
            row.fields.resize(table.columns.size());
        measure(table, row);
        table.rows.push_back(std::move(row));
    }
    // Every column ends as text at least one wide, even one that only held empty fields.
    for (CsvTable::Column &column : table.columns) {
        column.type = 1;
        column.width = std::max(column.width, 1);
    }
    return table;
}

CsvTable scan(QByteArrayView fileBytes, QChar delimiter)
{
    CsvText::Decoded decoded = CsvText::decode(fileBytes);
    CsvTable table = scanText(decoded.text, delimiter);
    table.utf8 = decoded.utf8;
    return table;
}

FileResult scanFile(const QString &path, QChar delimiter)
{
    FileResult result;
    const QFileInfo info(path);
    QFile file(path);
    // A directory or a missing path is reported before any open is tried.
    if (!info.isFile()) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2")
                             .arg(path, info.exists() ? QStringLiteral("Not a regular file")
                                                      : QStringLiteral("No such file or directory"));
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, file.errorString());
        return result;
    }
    result.table = scan(bytes, delimiter);
    result.ok = true;
    return result;
}

} // namespace CsvScan
