#pragma once

#include "exchange/VCardCard.h"

#include <QByteArray>
#include <vector>

// Splits a vCard file into cards, as forgiving as the files found in the wild need: versions
// 2.1, 3.0 and 4.0, folded lines, CR LF or LF, quoted-printable (with soft line breaks) and
// base64 values, CHARSET parameters, UTF-8 or Windows-1252 files and grouped properties.
// A card that is cut short or holds a line that is not a property is skipped and reported.
namespace VCardReader {

struct Result
{
    std::vector<VCardCard> cards;
    std::vector<VCardSkip> skipped;
};

// Longest content line read (after unfolding); a longer one spoils its card.
inline constexpr qsizetype MaxLineBytes = 1 << 20;

Result read(const QByteArray &bytes);

QByteArray decodeQuotedPrintable(QByteArrayView text);

} // namespace VCardReader
