#pragma once

#include "storage/BookLoadOptions.h"
#include "storage/BookReadResult.h"
#include "storage/LegacyLayout.h"

#include <QIODevice>

class EntryList;
class EntrySink;
struct Protection;

// Reads a phone book of an earlier format from the start of the device, converting every
// record into a current entry handed to the sink. The book is left unprotected.
BookReadResult readLegacyBook(QIODevice &device, const LegacyLayout &layout, EntrySink &sink, Protection &protection,
                              const BookLoadOptions &options);
// The same, appending to the list.
BookReadResult readLegacyBook(QIODevice &device, const LegacyLayout &layout, EntryList &list, Protection &protection,
                              const BookLoadOptions &options);

// Whether every entry record's length bytes fit their fields, as they do in any file the
// format's writer made. Reads from the device's current position to its end.
bool hasPlausibleRecords(QIODevice &device, const LegacyLayout &layout);
