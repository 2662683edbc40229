#pragma once

#include "storage/BookLoadOptions.h"
#include "storage/BookReadResult.h"

#include <QIODevice>

class EntryList;
class PasswordCheck;
struct Protection;

// Reads a current-version phone book from the start of the device and appends its entries to
// the list. The protection is set from the header; a refused password check reads no entry.
BookReadResult readCurrentBook(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check,
                               const BookLoadOptions &options);
