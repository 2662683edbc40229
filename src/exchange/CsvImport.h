#pragma once

#include "exchange/CsvTable.h"

#include <QString>
#include <vector>

class BookSession;

// Builds a new untitled book from a scanned file: one entry per line, each column appended to
// the field it is mapped to.
namespace CsvImport {

struct Summary
{
    int entries = 0;
    int changedFields = 0; // fields whose characters the book could not store as they were

    // "Imported 12 entries; 1 field had characters that were replaced."
    QString text() const;
};

// `mapping` holds a destination index (ImportDestinations) per column; missing ones are 0.
// With `skipFirstLine` the first line holds column names and makes no entry. With `undoable`
// the import is the new book's first undo step: undoing it gives the book New makes.
Summary finish(BookSession &session, const CsvTable &table, const std::vector<int> &mapping,
               bool skipFirstLine = false, bool undoable = false);

// Each column's destination proposed from the first line's headings; a destination is proposed
// once, for the first column that names it.
std::vector<int> mappingFromHeadings(const CsvTable &table);

} // namespace CsvImport
