#pragma once

#include "storage/BookLoadOptions.h"
#include "storage/BookReadResult.h"

#include <QIODevice>

class EntryList;
class EntrySink;
class PasswordCheck;
struct Protection;

// Reads a current-version phone book from the start of the device and hands its entries to the
// sink. The protection is set from the header; a refused password check reads no entry.
BookReadResult readCurrentBook(QIODevice &device, EntrySink &sink, Protection &protection, PasswordCheck &check,
                               const BookLoadOptions &options);
// The same, appending to the list.
BookReadResult readCurrentBook(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check,
                               const BookLoadOptions &options);
