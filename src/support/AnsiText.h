#pragma once

#include <QByteArray>
#include <QString>

// Text inside records and stored settings is single-byte Windows-1252.
// These two functions are the only crossing between that and QString.
namespace Ansi {

QString toQString(QByteArrayView bytes);
// Characters outside Windows-1252 become '?': callers that take text from a person check it
// with canStore() first, so nothing is replaced unseen.
QByteArray fromQString(QStringView text);

// Whether a book or stored setting can hold the character (it has a Windows-1252 byte).
bool canStore(QChar c);
bool canStore(QStringView text);
// The position of the first character that cannot be stored, or -1 when all can.
qsizetype firstUnstorable(QStringView text);
// The text without the characters that cannot be stored.
QString storableOnly(QStringView text);

} // namespace Ansi
