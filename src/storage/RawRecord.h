#pragma once

#include <QByteArrayView>
#include <cstdint>

// Bounds-checked access to the fields of one stored record. Anything outside the record
// reads as empty or zero, so a damaged or short record never reads past its buffer.
class RawRecord
{
public:
    explicit RawRecord(QByteArrayView bytes) : m_bytes(bytes) {}

    std::uint8_t byteAt(int offset) const;
    std::int32_t int32At(int offset) const; // little-endian
    // A string[width]: length byte, then the characters; a length above `width` reads as `width`.
    QByteArrayView shortStringAt(int offset, int width) const;
    // A NUL-terminated text of at most `width` characters in width + 1 bytes; without a
    // terminator the text stops at `width` characters.
    QByteArrayView textAt(int offset, int width) const;

private:
    QByteArrayView m_bytes;
};
