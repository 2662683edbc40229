#pragma once

#include "exchange/ExportFile.h"

#include <QString>

class EntryList;

// The spreadsheet export as a workbook file: the stamp in the first cell, the headers in row 2,
// row 3 empty and one entry per row from row 4, every cell plain text.
namespace WorkbookExport {

inline constexpr const char *FinalStamp = "IMPORTED BY QUENZ TELVANE PRO 97";
constexpr int HeaderRow = 2;
constexpr int FirstEntryRow = 4;

ExportResult writeFile(const QString &path, const EntryList &book);

} // namespace WorkbookExport
