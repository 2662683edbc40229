#pragma once

#include "storage/BookLoadOptions.h"
#include "storage/BookReadResult.h"
#include "storage/LegacyLayout.h"

#include <QIODevice>

class EntryList;
struct Protection;

// Reads a phone book of an earlier format from the start of the device, converting every
// record into a current entry appended to the list. The book is left unprotected.
BookReadResult readLegacyBook(QIODevice &device, const LegacyLayout &layout, EntryList &list, Protection &protection,
                              const BookLoadOptions &options);
