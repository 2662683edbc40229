#pragma once

#include <QByteArray>
#include <QString>

// The characters of a delimited file, and their way into a book's single-byte texts.
namespace CsvText {

struct Decoded
{
    QString text;
    bool utf8 = false;
};

// A file that is valid UTF-8 (with or without a byte-order mark) is UTF-8; any other is
// Windows-1252.
Decoded decode(QByteArrayView bytes);

// The text in Windows-1252. A character that has no place there becomes its nearest stored
// form (é for e with a combining accent, l for ł, fi for the ligature) or "?"; `changed`
// tells whether any did.
QByteArray toStored(QStringView text, bool *changed = nullptr);

} // namespace CsvText
