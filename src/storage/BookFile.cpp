/*
 * Opens and saves phone book files. readEntries probes the version from the first bytes and turns
 * away unreadable files, later versions and books too large for the reported free memory. It
 * screens files taken for the DOS format by their records, then rewinds and hands the device to
 * the current or the legacy reader, which feeds a sink; read() and open() empty a list and wrap it
 * in a list sink. Saving writes the book into an AtomicFile, discards it when the writer fails and
 * commits it otherwise; a backup path is set before opening when asked for. User messages go
 * through the prompts; save failures come back as a SaveResult carrying a ready message.
 */
#include "storage/BookFile.h"

#include "core/EntryList.h"
#include "core/UserPrompts.h"
#include "storage/BookVersion.h"
#include "storage/BookWriter.h"
#include "storage/CurrentBookReader.h"
#include "storage/EntryListSink.h"
#include "storage/LegacyBookReader.h"
#include "storage/Protection.h"
#include "support/AtomicFile.h"
#include "support/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>

namespace {

const QString BackupExtension = QStringLiteral(".bak");

const QString KeptOriginal =
    QStringLiteral("Only the entries before it were loaded; Save will ask for a new file name so that this file "
                   "is kept.");

// Only called for a read error or a cut-off end: a read error names the device's reason, and any
// other status gets the cut-off text.
QString incompleteMessage(const BookReadResult &result)
{
    if (result.status == BookReadResult::Status::ReadError)
        return QStringLiteral("The end of this file could not be read (%1).\r\n").arg(result.errorText) + KeptOriginal;
    return QStringLiteral("This file ends in the middle of an entry.\r\n") + KeptOriginal;
}

// Entries live in memory at their full record size whatever the file's format, plus the
// chain's and the sorted index's share.
constexpr qint64 MemoryPerEntry = TPhoneBookEntry::RecordSize + 512;
constexpr qint64 MegaByte = 1024 * 1024;

// The entries the file holds, by its size; 0 when the device cannot tell.
qint64 storedEntries(const QIODevice &device, int recordSize)
{
    // The first record is the header, hence the minus one; a partial last record is dropped by the
    // division. A current file of 49160 bytes with 9832-byte records gives 49160 / 9832 - 1 = 4
    // entries, and a file shorter than one record gives 0.
    return device.isSequential() ? 0 : std::max<qint64>(device.size() / recordSize - 1, 0);
}

// Needed rounds up and available rounds down, so 1572864 bytes needed shows (1572864 + 1048575) /
// 1048576 = 2 MB.
QString tooLargeMessage(qint64 needed, qint64 available)
{
    return QStringLiteral("This file needs about %1 MB of memory to open, but only %2 MB are available.\r\n"
                          "Unable to open it.")
        .arg((needed + MegaByte - 1) / MegaByte)
        .arg(available / MegaByte);
}

// Every save failure goes through here, so the user text always embeds the system's reason.
BookFile::SaveResult failed(const QString &errorText)
{
    BookFile::SaveResult result;
    result.ok = false;
    result.errorText = errorText;
    result.message = BookFile::saveFailedMessage(errorText);
    return result;
}

} // namespace

namespace BookFile {

EntriesRead readEntries(QIODevice &device, EntrySink &sink, Protection &protection, PasswordCheck &check,
                        UserPrompts &prompts, const BookLoadOptions &options)
{
    EntriesRead outcome;
    const BookVersion version = probeBookVersion(device);
    // The probe moves the device, so it must be rewound for the reader to see the header; a device
    // that cannot seek back counts as unreadable.
    if (version.kind == BookVersion::Kind::Unreadable || !device.seek(0)) {
        prompts.inform(UnableToOpen);
        return outcome;
    }
    if (version.kind == BookVersion::Kind::LaterVersion) {
        prompts.inform(LaterVersionMessage);
        outcome.outcome = OpenOutcome::LaterVersion;
        return outcome;
    }

    // No layout means the current format, whose record size is then used for the memory estimate.
    const LegacyLayout *layout = LegacyLayouts::forVersion(version.kind);
    const qint64 needed =
        storedEntries(device, layout ? layout->recordSize : TPhoneBookEntry::RecordSize) * MemoryPerEntry;
    // Without an availableMemory function, or when it reports a negative value, the size check is
    // skipped.
    const qint64 available = options.availableMemory ? options.availableMemory() : -1;
    if (available >= 0 && needed > available) {
        prompts.inform(tooLargeMessage(needed, available));
        return outcome;
    }
    // Any file without a known magic is taken for the oldest format, so what is no phone book
    // at all (a document, a picture) must be told apart by its records.
    if (version.kind == BookVersion::Kind::Dos && !(hasPlausibleRecords(device, *layout) && device.seek(0))) {
        prompts.inform(UnableToOpen);
        return outcome;
    }

    // The plausibility scan in the condition above reads to the end, which is why the device is
    // sought back to 0 there before any reader starts.
    if (!layout) {
        outcome.read = readCurrentBook(device, sink, protection, check, options);
    } else {
        if (version.kind == BookVersion::Kind::Dos)
            prompts.inform(DosNotice);
        outcome.read = readLegacyBook(device, *layout, sink, protection, options);
    }
    // Both endings keep the entries read so far in the sink, but report Incomplete so the caller
    // does not quietly replace the longer file.
    if (outcome.read.status == BookReadResult::Status::ReadError ||
        outcome.read.status == BookReadResult::Status::EndedInsideARecord) {
        prompts.inform(incompleteMessage(outcome.read));
        outcome.outcome = OpenOutcome::Incomplete;
        return outcome;
    }
    outcome.outcome = OpenOutcome::Loaded;
    return outcome;
}

EntriesRead openEntries(const QString &path, EntrySink &sink, Protection &protection, PasswordCheck &check,
                        UserPrompts &prompts, const BookLoadOptions &options)
{
    QFile file;
    // A file that does not open, or is no regular file, is probed as a closed device: unreadable.
    RegularFile::openForReading(file, path);
    return readEntries(file, sink, protection, check, prompts, options);
}

OpenOutcome read(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check, UserPrompts &prompts,
                 const BookLoadOptions &options)
{
    // Emptying the list and its modified flag first leaves only the reader's own setModified calls
    // (DOS conversion, repaired birthday) to mark the loaded book as changed.
    list.clear();
    list.clearModified();
    EntryListSink sink(list);
    return readEntries(device, sink, protection, check, prompts, options).outcome;
}

OpenOutcome open(const QString &path, EntryList &list, Protection &protection, PasswordCheck &check,
                 UserPrompts &prompts, const BookLoadOptions &options)
{
    list.clear();
    list.clearModified();
    EntryListSink sink(list);
    return openEntries(path, sink, protection, check, prompts, options).outcome;
}

QString backupPathFor(const QString &path)
{
    // Only a dot after the last slash counts as the extension: "/x/book.kx" gives "/x/book.bak",
    // while "/home/a.b/book" gives "/home/a.b/book.bak".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + BackupExtension;
}

QString saveFailedMessage(const QString &errorText)
{
    return QStringLiteral("Unable to save the Phone Book database.\r\nPlease make sure there is enough disk space "
                          "available, \r\nand that it is possible to write to this file.\r\n(") +
           errorText + QLatin1Char(')');
}

SaveResult save(const QString &path, const EntryList &list, const Protection &protection,
                const DateFormat &writerFormat, bool createBackup, const std::function<void(int percent)> &progress)
{
    // Wraps writeBook as a BookWriting so both save overloads share the AtomicFile path below.
    const BookWriting write = [&](QIODevice &device, const std::function<void(int percent)> &reportProgress) {
        return writeBook(device, list, protection, writerFormat, reportProgress);
    };
    return save(path, write, createBackup, progress);
}

SaveResult save(const QString &path, const BookWriting &write, bool createBackup,
                const std::function<void(int percent)> &progress)
{
    AtomicFile file(path);
    // The backup path has to be set before open and commit.
    if (createBackup)
        file.setBackupPath(backupPathFor(path));
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // Start writing back to disk while the rest is produced, so that the sync in commit() has
    // little left to wait for.
    const auto progressAndWriteBack = [&](int percent) {
        ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
        if (progress)
            progress(percent);
    };
    // The writer receives the wrapped function, so writeback is started each time it reports
    // progress.
    const BookWriteResult written = write(file, progressAndWriteBack);
    if (!written.ok) {
        // Discarding here keeps the target and its backup as they were.
        file.discard();
        return failed(written.errorText);
    }
    if (!file.commit())
        return failed(file.errorString());
    // ok defaults to true, so only the backup flag needs filling.
    SaveResult result;
    result.backupMade = file.backupMade();
    return result;
}

} // namespace BookFile
