/*
 * Converts between Windows-1252 bytes and QString. Bytes below 0x80 and from 0xA0 up equal their
 * Unicode code. Only 0x80 to 0x9F go through kHighTable, in both directions. canStore,
 * firstUnstorable and storableOnly use the same encoder to decide whether a character has a byte.
 */
#include "support/AnsiText.h"

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of a character, or -1 when it has none.
int encodeChar(char16_t c)
{
    // These ranges map straight across, so 'A' (0x41) gives 0x41 and U+00E9 gives 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A linear search of the 32 entries; a match at index i gives the byte 0x80 + i.
    for (size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

namespace Ansi {

QString toQString(QByteArrayView bytes)
{
    // One character per byte, so the result has exactly as many characters as the input has bytes.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // For example, byte 0x85 reads kHighTable[5]; byte 0xA0 falls outside the range and
        // becomes U+00A0.
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighTable[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray fromQString(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = encodeChar(text[i].unicode());
        // Each unencodable character turns into a single '?', so the byte count always equals the
        // character count.
        out[i] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

bool canStore(QChar c)
{
    return encodeChar(c.unicode()) >= 0;
}

qsizetype firstUnstorable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!canStore(text[i]))
            return i;
    }
    return -1;
}

bool canStore(QStringView text)
{
    return firstUnstorable(text) < 0;
}

QString storableOnly(QStringView text)
{
    // Reserved for the full length because usually every character is kept.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (canStore(c))
            out.append(c);
    }
    return out;
}

} // namespace Ansi
