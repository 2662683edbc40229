#pragma once

#include "core/ShortString.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// Whole-record input and output shared by the two preference files.
namespace RecordIo {

// Exactly `size` bytes from the device's current position, or nothing when the device ends
// first or fails; `error` then says which.
std::optional<QByteArray> readRecord(QIODevice &device, qint64 size, QString *error);
bool writeRecord(QIODevice &device, QByteArrayView record, QString *error);
// Writes the record to a temporary file beside `path` and renames it over `path`, so a
// failure leaves the previous file as it was.
bool saveAtomically(const QString &path, QByteArrayView record, QString *error);

// A length byte beyond the field (a damaged file) is held to the field's width.
template <int N> void clampLength(ShortString<N> &s)
{
    s.len = static_cast<std::uint8_t>(s.length());
}

// The version a record is written with; the bytes after it are zero, as readers see them.
template <int N> void setVersion(ShortString<N> &version, QByteArrayView text)
{
    version.fill(0);
    version.setBytes(text);
}

} // namespace RecordIo
