#pragma once

#include <QByteArray>
#include <QString>

// Text inside records and stored settings is single-byte Windows-1252.
// These two functions are the only crossing between that and QString.
namespace Ansi {

QString toQString(QByteArrayView bytes);
// Characters outside Windows-1252 become '?'.
QByteArray fromQString(QStringView text);

} // namespace Ansi
