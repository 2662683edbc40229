#pragma once

#include <QString>
#include <vector>

// A scanned delimited file: one row per line (a quoted field may span lines), as many columns
// as the first line has fields.
class CsvTable
{
public:
    static constexpr int MaxColumns = 128;
    static constexpr int MaxColumnWidth = 255;

    struct Column
    {
        int type = 0;  // 0 none seen yet, 1 text
        int width = 0; // the longest text seen, at most 255
    };

    // A field of a line: where its text lies and whether it was enclosed in quotes.
    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
        bool quoted = false;
    };

    struct Row
    {
        QString text;
        std::vector<Span> fields; // at most the table's column count
    };

    QChar delimiter = QLatin1Char(',');
    bool utf8 = false;
    std::vector<Column> columns;
    std::vector<Row> rows;

    int columnCount() const { return static_cast<int>(columns.size()); }
    int lineCount() const { return static_cast<int>(rows.size()); }
    // The value of a field (0-based line and column): outer quotes dropped, doubled quotes
    // made single; empty where the line has fewer fields.
    QString cell(int line, int column) const;
    // "Field3=CHAR,25,0,0" for column 3 (1-based).
    QString columnHeader(int column) const;
};
