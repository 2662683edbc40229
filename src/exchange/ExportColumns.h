#pragma once

#include "core/EntryFields.h"

#include <QByteArray>
#include <span>

// The 33 columns every tabular export writes, in their order: the entry's fields with the
// sex as a word between the title and the profession, and the province before the postal code.
struct ExportColumn
{
    const char *csvHeader;
    const char *textHeader;
    const char *sheetHeader;
    FieldId field;
    bool isSex; // the Sex column; `field` is unused then
    int width;  // the formatted text export's column width
};

namespace ExportColumns {

std::span<const ExportColumn> all();
// The column's value as stored (Windows-1252), the sex as "Male", "Female" or "n/a".
QByteArrayView bytes(const TPhoneBookEntry &entry, const ExportColumn &column);
QByteArrayView sexWord(std::int32_t sex);

} // namespace ExportColumns
