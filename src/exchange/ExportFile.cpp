#include "exchange/ExportFile.h"

#include "support/AtomicFile.h"

namespace {

ExportResult ioError(const QString &path, const QString &reason)
{
    return ExportResult::failed(QStringLiteral("I/O error while writing %1:\r\n%2").arg(path, reason));
}

} // namespace

namespace ExportFile {

ExportResult write(const QString &path, const Writer &writer)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ioError(path, file.errorString());
    writer(file); // a failed write fails the commit, with its cause
    if (!file.commit())
        return ioError(path, file.errorString());
    return {};
}

ExportResult write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &out) { out.write(bytes); });
}

} // namespace ExportFile
