/*
 * Reads field values and column headers back out of scanned rows.
 */
#include "exchange/CsvTable.h"

QString CsvTable::cell(int line, int column) const
{
    // The line must be a valid index; a column outside the row gives an empty string.
    const Row &row = rows[static_cast<size_t>(line)];
    if (column < 0 || static_cast<size_t>(column) >= row.fields.size())
        return {};
    const Span &span = row.fields[static_cast<size_t>(column)];
    QString value = row.text.mid(span.start, span.length);
    if (span.quoted)
        value.replace(QLatin1String("\"\""), QLatin1String("\""));
    return value;
}

QString CsvTable::columnHeader(int column) const
{
    // Columns are 1-based here, so column 1 reads columns[0].
    const Column &c = columns[static_cast<size_t>(column - 1)];
    return QStringLiteral("Field%1=CHAR,%2,0,0").arg(column).arg(c.width);
}
