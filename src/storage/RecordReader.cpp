/*
 * Buffers the device in blocks that hold a whole number of records and hands out views into the
 * block. Before each new read it moves any partial record to the front, so no record straddles two
 * reads.
 */
#include "storage/RecordReader.h"

#include <algorithm>
#include <cstring>

RecordReader::RecordReader(QIODevice &device, int recordSize) : m_device(device), m_recordSize(std::max(recordSize, 1))
{
    // The block holds whole records, at least one: 1 MiB gives 176 records of 5934 bytes, 1044384
    // bytes in all.
    const qint64 records = std::max<qint64>(1, BlockBytes / m_recordSize);
    m_block.resize(records * m_recordSize);
}

QByteArrayView RecordReader::next()
{
    if (m_filled - m_pos < m_recordSize && !refill())
        return {};
    // The view points into the block and stays valid only until a later call refills it.
    const QByteArrayView record(m_block.constData() + m_pos, m_recordSize);
    m_pos += m_recordSize;
    return record;
}

bool RecordReader::refill()
{
    // Keep the unread start of a record, then fill the rest of the block.
    const qsizetype left = m_filled - m_pos;
    if (left > 0)
        std::memmove(m_block.data(), m_block.constData() + m_pos, static_cast<size_t>(left));
    m_filled = left;
    m_pos = 0;
    while (!m_atEnd && m_filled < m_block.size()) {
        const qint64 got = m_device.read(m_block.data() + m_filled, m_block.size() - m_filled);
        // A failed read also ends reading, so no more records come; a zero-byte read is taken as
        // the end of the data.
        if (got < 0) {
            m_failed = true;
            m_atEnd = true;
        } else if (got == 0) {
            m_atEnd = true;
        } else {
            m_filled += got;
        }
    }
    return m_filled >= m_recordSize;
}
