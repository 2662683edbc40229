#pragma once

#include <QFile>
#include <QString>
#include <sys/types.h>

// Only regular files are ever read as data or replaced: a FIFO or a device would block the
// program or be destroyed, a folder cannot be either.
namespace RegularFile {

struct Target
{
    QString path; // where the data really lives, symbolic links followed
    bool exists = false;
    mode_t mode = 0; // permission bits of the existing file
    QString error;   // set when the path cannot be written as a file
    bool ok() const { return error.isEmpty(); }
};

// Follows symbolic links to the file a save to `path` must write. A path that leads to a
// folder, FIFO, device or socket is refused with a message naming it.
Target resolve(const QString &path);

// Opens `path` for reading without ever waiting on a FIFO or device: anything but a regular
// file is refused, `error` saying why.
bool openForReading(QFile &file, const QString &path, QString *error = nullptr);

// Opens `path` for appending, creating it when missing; the same refusals as for reading.
bool openForAppending(QFile &file, const QString &path, QString *error = nullptr);

// The system's description of an error number, in English whatever the user's locale.
QString systemError(int errnum);

} // namespace RegularFile
