#pragma once

#include "storage/BookLoadOptions.h"
#include "storage/BookReadResult.h"
#include "storage/BookWriter.h"

#include <QIODevice>
#include <QString>
#include <functional>

class EntryList;
class EntrySink;
class PasswordCheck;
class UserPrompts;
struct Protection;

namespace BookFile {

inline const QString UnableToOpen = QStringLiteral("Unable to open this file.");
inline const QString LaterVersionMessage = QStringLiteral(
    "This datafile is from a KX 97\r\nversion greater than yours.  \r\nUnable to open it. Get a newer\r\n"
    "version to open this file!");
inline const QString DosNotice = QStringLiteral("This file is from Phone Book v1.00 DOS. Conversion will occur");

enum class OpenOutcome
{
    Loaded,       // read with the reader of its version; the book may have no entries
    Unreadable,   // told the user (no book, or too large to fit in memory); the caller runs New and
                  // forgets the path
    LaterVersion, // likewise
    Incomplete,   // the file ended early or could not be read to its end: the entries before are
                  // loaded, and the file must not be replaced by this shorter book unasked
};

// Empties the list and its modified flag, recognises the book's version, tells the user what
// the version calls for and reads the book with the matching reader. Sorting, settings and
// the per-book preference file are the caller's.
OpenOutcome read(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check, UserPrompts &prompts,
                 const BookLoadOptions &options);
// The same for the file at `path`; a file that cannot be opened is unreadable.
OpenOutcome open(const QString &path, EntryList &list, Protection &protection, PasswordCheck &check,
                 UserPrompts &prompts, const BookLoadOptions &options);

struct EntriesRead
{
    OpenOutcome outcome = OpenOutcome::Unreadable;
    BookReadResult read; // how the reader ended when the outcome is Loaded or Incomplete
};
// As read() and open(), handing each entry to the sink as soon as it is read instead of
// keeping the book.
EntriesRead readEntries(QIODevice &device, EntrySink &sink, Protection &protection, PasswordCheck &check,
                        UserPrompts &prompts, const BookLoadOptions &options);
EntriesRead openEntries(const QString &path, EntrySink &sink, Protection &protection, PasswordCheck &check,
                        UserPrompts &prompts, const BookLoadOptions &options);

struct SaveResult
{
    bool ok = true;
    bool backupMade = false;
    QString errorText; // the system's reason
    QString message;   // what the user is shown when not ok
};

// The path with its extension (what follows the last dot of the file name) replaced by ".bak".
QString backupPathFor(const QString &path);
QString saveFailedMessage(const QString &errorText);

// Writes the book through AtomicFile, so the previous file stays whole when anything fails and
// only a regular file is ever replaced. With `createBackup`, an existing file's content ends up
// in the ".bak" file beside it once the new book is in place.
SaveResult save(const QString &path, const EntryList &list, const Protection &protection,
                const DateFormat &writerFormat, bool createBackup,
                const std::function<void(int percent)> &progress = {});

// The same with the book's bytes produced by `write`, which reports its progress (0 to 100)
// through the function it is given. A failing `write` leaves the target and its backup as
// they were.
using BookWriting = std::function<BookWriteResult(QIODevice &device, const std::function<void(int percent)> &progress)>;
SaveResult save(const QString &path, const BookWriting &write, bool createBackup,
                const std::function<void(int percent)> &progress = {});

} // namespace BookFile

// The names the rest of the program calls them by.
inline BookFile::OpenOutcome openBookFile(const QString &path, EntryList &list, Protection &protection,
                                          PasswordCheck &check, UserPrompts &prompts, const DateFormat &userFormat,
                                          const std::function<void(int percent)> &progress = {})
{
    BookLoadOptions options;
    options.userFormat = userFormat;
    options.progress = progress;
    return BookFile::open(path, list, protection, check, prompts, options);
}

inline BookFile::SaveResult saveBookFile(const QString &path, const EntryList &list, const Protection &protection,
                                         const DateFormat &writerFormat, bool createBackup,
                                         const std::function<void(int percent)> &progress = {})
{
    return BookFile::save(path, list, protection, writerFormat, createBackup, progress);
}
