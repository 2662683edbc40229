#pragma once

#include "core/ShortString.h"

#include <QFile>
#include <QString>

// File paths kept in the settings (the re-open list, the default book, the log files) are
// stored as the file system's own bytes, not as Windows-1252 text, so that folders with any
// name work. The fields have a fixed size: a path whose bytes do not fit is not stored at all,
// since a cut path names another file.
namespace StoredPath {

template <int N> QString read(const ShortString<N> &field)
{
    return QFile::decodeName(field.bytes().toByteArray());
}

template <int N> bool fits(const QString &path)
{
    return QFile::encodeName(path).size() <= N;
}

// Leaves the field as it was and returns false when the path does not fit.
template <int N> bool store(ShortString<N> &field, const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() > N)
        return false;
    field.setBytes(bytes);
    return true;
}

inline QString tooLongMessage(const QString &path, int limit)
{
    return QStringLiteral("The path \"%1\" is longer than the %2 bytes the settings can keep; it is not kept.")
        .arg(path)
        .arg(limit);
}

} // namespace StoredPath
