#include "exchange/CsvScan.h"

#include "exchange/CsvText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QChar kQuote = QLatin1Char('"');

// Walks the characters of one record and finds the field boundaries.
class FieldSplitter
{
public:
    explicit FieldSplitter(QChar delimiter) : m_delimiter(delimiter) {}

    // Feeds `text` from `from` on; true when the record ends inside a field that opened with a
    // quote and may go on in the next line.
    bool feed(const QString &text, qsizetype from)
    {
        const qsizetype size = text.size();
        for (qsizetype i = from; i < size; ++i) {
            const QChar c = text[i];
            if (m_inQuotes) {
                if (c != kQuote)
                    continue;
                const bool pair = i + 1 < size && text[i + 1] == kQuote;
                const qsizetype after = pair ? i + 2 : i + 1;
                if (pair && !endsField(text, after)) {
                    ++i; // an escaped quote
                    continue;
                }
                m_inQuotes = false; // the closing quote, possibly after an escaped one
                i = after - 1;
            } else if (c == m_delimiter) {
                m_starts.push_back(i + 1);
            } else if (c == kQuote) {
                m_inQuotes = true;
                m_openedAtStart = m_starts.back() == i;
            }
        }
        return m_inQuotes && m_openedAtStart;
    }

    std::vector<CsvTable::Span> spans(const QString &text) const
    {
        std::vector<CsvTable::Span> out;
        out.reserve(m_starts.size());
        for (size_t f = 0; f < m_starts.size(); ++f) {
            const qsizetype start = m_starts[f];
            const qsizetype end = f + 1 < m_starts.size() ? m_starts[f + 1] - 1 : text.size();
            CsvTable::Span span{start, end - start, false};
            if (span.length >= 2 && text[start] == kQuote && text[end - 1] == kQuote)
                span = {start + 1, span.length - 2, true};
            out.push_back(span);
        }
        return out;
    }

private:
    bool endsField(const QString &text, qsizetype at) const { return at >= text.size() || text[at] == m_delimiter; }

    QChar m_delimiter;
    std::vector<qsizetype> m_starts{0};
    bool m_inQuotes = false;
    bool m_openedAtStart = false;
};

// The file's physical lines, without their CR LF or LF.
std::vector<QStringView> physicalLines(const QString &text)
{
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

CsvTable::Row splitRow(QString text, QChar delimiter)
{
    FieldSplitter splitter(delimiter);
    splitter.feed(text, 0);
    CsvTable::Row row;
    row.fields = splitter.spans(text);
    row.text = std::move(text);
    return row;
}

void measure(CsvTable &table, const CsvTable::Row &row)
{
    const size_t count = std::min(row.fields.size(), table.columns.size());
    for (size_t c = 0; c < count; ++c) {
        const CsvTable::Span &span = row.fields[c];
        const bool last = c + 1 == row.fields.size();
        if (!span.quoted && !last && span.length == 0)
            continue;
        CsvTable::Column &column = table.columns[c];
        column.type = 1;
        qsizetype length = span.length;
        if (span.quoted)
            length -= QStringView(row.text).sliced(span.start, span.length).count(QLatin1String("\"\""));
        column.width = std::max<int>(column.width, static_cast<int>(std::min<qsizetype>(length, CsvTable::MaxColumnWidth)));
    }
}

} // namespace

namespace CsvScan {

QStringList fields(const QString &line, QChar delimiter)
{
    CsvTable table;
    table.rows.push_back(splitRow(line, delimiter));
    table.columns.resize(table.rows.front().fields.size());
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
        QString record = lines[i].toString();
        FieldSplitter splitter(delimiter);
        size_t last = i;
        bool open = splitter.feed(record, 0);
        while (open && last + 1 < lines.size()) {
            const qsizetype from = record.size() + 2;
            record += QLatin1String("\r\n");
            record += lines[++last];
            open = splitter.feed(record, from);
        }
        CsvTable::Row row;
        if (open) {
            // A quote that never closes would swallow the rest of the file: the line stands alone.
            row = splitRow(lines[i].toString(), delimiter);
        } else {
            row.fields = splitter.spans(record);
            row.text = std::move(record);
            i = last;
        }
        if (table.rows.empty())
            table.columns.resize(std::min<size_t>(row.fields.size(), CsvTable::MaxColumns));
        if (row.fields.size() > table.columns.size())
            row.fields.resize(table.columns.size());
        measure(table, row);
        table.rows.push_back(std::move(row));
    }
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
    if (!info.isFile()) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2").arg(path,
            info.exists() ? QStringLiteral("Not a regular file") : QStringLiteral("No such file or directory"));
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
