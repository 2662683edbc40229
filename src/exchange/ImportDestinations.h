#pragma once

#include "core/EntryFields.h"

#include <QString>
#include <optional>
#include <span>

// Where an imported column can go: 0 "Ignore this field", then the 32 entry fields.
struct ImportDestination
{
    int index;
    const char *caption;
    std::optional<FieldId> field;
};

namespace ImportDestinations {

constexpr int Ignore = 0;
constexpr int Count = 33; // with "Ignore this field"

std::span<const ImportDestination> all();
// A destination by its index ("3") or by the record's field name ("LastName"); nullopt if neither.
std::optional<int> byIndexOrName(QStringView text);
// The destination a column heading names: our own export headings, the destination captions,
// the record's field names and the usual headings of other programs' contact exports.
int fromHeading(QStringView heading);

} // namespace ImportDestinations
