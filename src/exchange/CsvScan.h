#pragma once

#include "exchange/CsvTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a delimited file. A field enclosed in double quotes may hold the delimiter, doubled
// quotes and line breaks; a doubled quote directly before the delimiter or the end of the line
// closes the field (what a writer that cut a value after a doubled quote leaves).
namespace CsvScan {

CsvTable scan(QByteArrayView fileBytes, QChar delimiter);
CsvTable scanText(const QString &text, QChar delimiter);
struct FileResult
{
    bool ok = false;
    QString message; // why the file could not be read
    CsvTable table;
};
// Reads and scans a file; only regular files are read.
FileResult scanFile(const QString &path, QChar delimiter);

// The field values of one line, for a look at the rules.
QStringList fields(const QString &line, QChar delimiter);

} // namespace CsvScan
