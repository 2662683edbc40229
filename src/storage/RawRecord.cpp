/*
 * Reads fields out of one record view, clamping every access to the record's bytes so a short or
 * damaged record yields zeros and shortened strings.
 */
#include "storage/RawRecord.h"

#include <algorithm>
#include <cstring>

std::uint8_t RawRecord::byteAt(int offset) const
{
    if (offset < 0 || offset >= m_bytes.size())
        return 0;
    return static_cast<std::uint8_t>(m_bytes[offset]);
}

std::int32_t RawRecord::int32At(int offset) const
{
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, so bytes 01 02 00 00 give 0x201; bytes past the
    // record count as zero.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | byteAt(offset + i);
    return static_cast<std::int32_t>(value);
}

QByteArrayView RawRecord::shortStringAt(int offset, int width) const
{
    if (offset < 0 || offset >= m_bytes.size())
        return {};
    const qsizetype available = m_bytes.size() - offset - 1;
    // The length byte, the declared width and the bytes after the length byte all cap the result.
    // For example, in a 10-byte record, a field at 5 with length byte 200 and width 80 gives 4
    // characters.
    const qsizetype length = std::min<qsizetype>({byteAt(offset), width, available});
    return m_bytes.sliced(offset + 1, std::max<qsizetype>(length, 0));
}

QByteArrayView RawRecord::textAt(int offset, int width) const
{
    if (offset < 0 || offset >= m_bytes.size())
        return {};
    const qsizetype span = std::min<qsizetype>(width + 1, m_bytes.size() - offset);
    const char *start = m_bytes.data() + offset;
    const void *nul = std::memchr(start, 0, static_cast<size_t>(span));
    // Without a NUL in the first width + 1 bytes, the text runs to width characters, or to the
    // record's end when that comes first.
    const qsizetype length = nul ? static_cast<const char *>(nul) - start : std::min<qsizetype>(span, width);
    return QByteArrayView(start, length);
}
