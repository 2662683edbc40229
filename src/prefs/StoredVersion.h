#pragma once

#include <QByteArray>
#include <QIODevice>
#include <initializer_list>

// The layout version both preference files begin with: the first text line of the file,
// at most 10 characters, without its first character (the length byte of the stored string).
// Trailing zero bytes are part of it, so "2.85" as written compares as not below "2.85".
namespace StoredVersion {

constexpr int MaxLineLength = 10;

QByteArray fromHead(QByteArrayView head);
// Looks at the device's first bytes without consuming them.
QByteArray peek(QIODevice &device);

// Byte-wise comparison, as the files have always been compared.
bool notBelow(QByteArrayView stored, QByteArrayView known);
// The index of the first known version (newest first) the stored one is not below, or -1.
int pick(QByteArrayView stored, std::initializer_list<const char *> knownNewestFirst);

} // namespace StoredVersion
