/*
 * Reads and writes whole records on a QIODevice. saveAtomically opens an AtomicFile on the path,
 * writes through writeRecord, and commits only when every byte was written.
 */
#include "prefs/RecordIo.h"

#include "support/AtomicFile.h"

namespace RecordIo {

std::optional<QByteArray> readRecord(QIODevice &device, qint64 size, QString *error)
{
    QByteArray record(size, Qt::Uninitialized);
    qint64 done = 0;
    // A single read may return fewer bytes than asked, so reading repeats until the record is
    // full.
    while (done < size) {
        const qint64 n = device.read(record.data() + done, size - done);
        if (n < 0) {
            *error = device.errorString();
            return std::nullopt;
        }
        // A read of zero bytes ends the loop when no more data is ready at once (the timeout is 0
        // ms), which leads to the short-file message below.
        if (n == 0 && !device.waitForReadyRead(0))
            break;
        done += n;
    }
    if (done < size) {
        *error = QStringLiteral("the file ends after %1 of the %2 bytes its version needs").arg(done).arg(size);
        return std::nullopt;
    }
    return record;
}

bool writeRecord(QIODevice &device, QByteArrayView record, QString *error)
{
    // A short write counts as a failure, just as an error does.
    const qint64 n = device.write(record.data(), record.size());
    if (n != record.size()) {
        *error = device.errorString();
        return false;
    }
    return true;
}

bool saveAtomically(const QString &path, QByteArrayView record, QString *error)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!writeRecord(file, record, error))
        return false;
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace RecordIo
