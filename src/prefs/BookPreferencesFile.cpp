/*
 * Reads and writes a phone book's preferences as one fixed-size binary record, copied straight
 * into TBookPreferences. Reading peeks at the stored version and accepts only the current layout.
 * It then reads exactly RecordSize bytes and clamps the strings, passing each default-entry field
 * back through EntryFields, before handing over the record. Every failure returns a PrefsResult
 * with a message and leaves prefs untouched. Writing stamps the modification time and then either
 * streams the record to a device or saves it to a path atomically.
 */
#include "prefs/BookPreferencesFile.h"

#include "core/EntryFields.h"
#include "prefs/RecordIo.h"
#include "prefs/StoredVersion.h"
#include "support/RegularFile.h"

#include <QFile>
#include <cstring>

namespace {

enum LayoutIndex
{
    Current,
    Version221,
    Version200
};

// Stored lengths are held to the field widths, and the default entry gets the same treatment
// as an entry read from a book, so nothing new entries inherit can overflow a field.
void tidyRecord(TBookPreferences &prefs)
{
    prefs.forEachString([](auto &s) { RecordIo::clampLength(s); });
    TPhoneBookEntry &entry = prefs.DefaultEntry;
    for (const EntryField &field : EntryFields::all())
        EntryFields::setBytes(entry, field.id, EntryFields::bytes(entry, field.id).toByteArray());
    entry.clearTransientFlags();
}

// "the phone book preferences", naming the file when there is one.
QString describe(const QString &path)
{
    const QString what = QStringLiteral("the phone book preferences");
    return path.isEmpty() ? what : what + QStringLiteral(" \"%1\"").arg(path);
}

QString cannotRead(const QString &path, const QString &detail)
{
    return QStringLiteral("Input/output error: %1 could not be read (%2). The default preferences are used.")
        .arg(describe(path), detail);
}

PrefsResult readAs(QIODevice &device, TBookPreferences &prefs, const QString &name)
{
    const QByteArray version = StoredVersion::peek(device);
    const int layout = StoredVersion::pick(version, {"2.70", "2.21", "2.00"});
    // Only the result Current, the first version listed, is read; any other result stops here with
    // UnknownLayout.
    if (layout != Current)
        return PrefsResult::failure(PrefsResult::Code::UnknownLayout,
                                    QStringLiteral("Note: %1 were written by an earlier version and are not "
                                                   "read. The default preferences are used.")
                                        .arg(describe(name)));

    QString error;
    const std::optional<QByteArray> stored = RecordIo::readRecord(device, TBookPreferences::RecordSize, &error);
    if (!stored)
        return PrefsResult::failure(PrefsResult::Code::ReadError, cannotRead(name, error));

    TBookPreferences record;
    // The record is built in a local copy, so prefs changes only once the data has been read and
    // tidied.
    std::memcpy(&record, stored->constData(), sizeof record);
    tidyRecord(record);
    // Whatever current version wrote it, the next write says "2.70".
    RecordIo::setVersion(record.Version, "2.70");
    prefs = record;
    return PrefsResult::success();
}

} // namespace

QString BookPreferencesFile::pathForBook(const QString &bookPath)
{
    const qsizetype slash = bookPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = bookPath.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the extension only when it comes after the last slash; for example,
    // "/a.b/book" becomes "/a.b/book.kxi" and "/x/book.kxd" becomes "/x/book.kxi".
    const QString stem = dot > slash ? bookPath.left(dot) : bookPath;
    return stem + QStringLiteral(".kxi");
}

PrefsResult BookPreferencesFile::read(QIODevice &device, TBookPreferences &prefs)
{
    return readAs(device, prefs, QString());
}

PrefsResult BookPreferencesFile::readFile(const QString &path, TBookPreferences &prefs)
{
    // A missing file is reported on its own, with NotFound, before any attempt to open it.
    if (!QFile::exists(path))
        return PrefsResult::failure(PrefsResult::Code::NotFound,
                                    QStringLiteral("The phone book preferences \"%1\" do not exist.").arg(path));
    QFile file;
    QString error;
    if (!RegularFile::openForReading(file, path, &error))
        return PrefsResult::failure(PrefsResult::Code::OpenError, cannotRead(path, error));
    return readAs(file, prefs, path);
}

PrefsResult BookPreferencesFile::write(QIODevice &device, TBookPreferences &prefs, const QDateTime &now)
{
    // The timestamp is set in the caller's record even when the write then fails.
    prefs.setLastModified(now);
    QString error;
    if (!RecordIo::writeRecord(device, QByteArrayView(reinterpret_cast<const char *>(&prefs), sizeof prefs), &error))
        return PrefsResult::failure(PrefsResult::Code::WriteError,
                                    QStringLiteral("The phone book preferences could not be written (%1).").arg(error));
    return PrefsResult::success();
}

PrefsResult BookPreferencesFile::writeFile(const QString &path, TBookPreferences &prefs, const QDateTime &now)
{
    prefs.setLastModified(now);
    QString error;
    // The whole record, sizeof bytes, is written in its in-memory byte order with no conversion.
    if (!RecordIo::saveAtomically(path, QByteArrayView(reinterpret_cast<const char *>(&prefs), sizeof prefs), &error))
        return PrefsResult::failure(PrefsResult::Code::WriteError,
                                    QStringLiteral("The phone book preferences could not be written to \"%1\" (%2). "
                                                   "The previous file is unchanged.")
                                        .arg(path, error));
    return PrefsResult::success();
}
