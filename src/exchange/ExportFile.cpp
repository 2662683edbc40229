/*
 * Writes an export through AtomicFile, so the target is replaced only on a successful commit. A
 * failed open or commit becomes an ExportResult with the path and the file's error text.
 */
#include "exchange/ExportFile.h"

#include "support/AtomicFile.h"

namespace {

ExportResult ioError(const QString &path, const QString &reason)
{
    return ExportResult::failed(QStringLiteral("I/O error while writing %1:\r\n%2").arg(path, reason));
}

} // namespace

namespace ExportFile {

ExportResult write(const QString &path, const Writer &writer, const QString &backupPath)
{
    AtomicFile file(path);
    // An empty backup path sets no backup.
    if (!backupPath.isEmpty())
        file.setBackupPath(backupPath);
    if (!file.open(QIODevice::WriteOnly))
        return ioError(path, file.errorString());
    writer(file); // a failed write fails the commit, with its cause
    if (!file.commit())
        return ioError(path, file.errorString());
    // A default ExportResult is ok with an empty message.
    return {};
}

ExportResult write(const QString &path, const QByteArray &bytes, const QString &backupPath)
{
    // Wraps the bytes in a writer. The reference capture is sound because the writer runs before
    // write returns.
    return write(
        path, [&bytes](QIODevice &out) { out.write(bytes); }, backupPath);
}

} // namespace ExportFile
