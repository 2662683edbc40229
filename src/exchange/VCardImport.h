#pragma once

#include "core/TPhoneBookEntry.h"
#include "exchange/VCardCard.h"
#include "exchange/VCardReader.h"

#include <QString>
#include <vector>

class BookSession;
struct TBookPreferences;

// Builds entries from cards. Each entry starts blank (Sex not applicable, no flags), so that
// a book exported and read back is the same book.
namespace VCardImport {

struct Summary
{
    int entries = 0;
    int changedFields = 0; // fields whose characters the book could not store as they were
    int binaryValues = 0;  // photos, logos, sounds and keys left out
    std::vector<VCardSkip> skipped;

    // One sentence per line: the count, each skipped card, the binary values left out.
    QString text() const;
};

// Categories name flags by the book's flag names; a category no flag carries names the first
// unnamed flag, so `prefs` may change.
TPhoneBookEntry entryFromCard(const VCardCard &card, TBookPreferences &prefs, Summary &summary);

// A new untitled book in `session` holding one entry per card that could be read. With
// `undoable` the import is the new book's first undo step: undoing it gives the book New makes.
Summary finish(BookSession &session, const VCardReader::Result &read, bool undoable = false);

struct FileResult
{
    bool ok = false;
    QString message;
    VCardReader::Result read;
};

// Reads and splits a file; one without any card is refused.
FileResult readFile(const QString &path);

} // namespace VCardImport
