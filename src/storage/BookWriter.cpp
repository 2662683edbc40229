/*
 * Writes a book as fixed-size records. BookRecordWriter gathers the header and the entries into
 * one block and writes the block to the device once it holds BlockBytes, while finish writes out
 * the rest. After the first failed device write every further append returns false, and the result
 * keeps the device's error. A caller may build an entry at slot() and pass it to write() to avoid
 * a copy; writeBook drives the writer over a list's chain and reports percentages.
 */
#include "storage/BookWriter.h"

#include "core/EntryList.h"
#include "storage/Protection.h"
#include "storage/TKeshEncryption.h"
#include "storage/TPhoneBookHeader.h"

#include <cstring>

namespace {

constexpr qsizetype BlockRecords = 100; // about 1 MB per write
constexpr qsizetype BlockBytes = BlockRecords * TPhoneBookEntry::RecordSize;

} // namespace

BookRecordWriter::BookRecordWriter(QIODevice &device) : m_device(device)
{
    // The extra record of room holds because a flush happens whenever m_used reaches BlockBytes,
    // so m_used is always below it before an append and a full record at slot() still fits.
    m_block.resize(BlockBytes + TPhoneBookEntry::RecordSize);
}

bool BookRecordWriter::writeHeader(const Protection &protection, const DateFormat &writerFormat)
{
    const QString cipherText = protection.isProtected ? encipherPassword(protection.password) : QString();
    const TPhoneBookHeader header = TPhoneBookHeader::build(writerFormat, protection.isProtected, cipherText);
    // The header is written as the memory image of the struct.
    return append(reinterpret_cast<const char *>(&header), sizeof header);
}

bool BookRecordWriter::write(const TPhoneBookEntry &entry)
{
    return append(reinterpret_cast<const char *>(&entry), sizeof entry);
}

TPhoneBookEntry *BookRecordWriter::slot()
{
    // The record is packed (alignment 1), so any byte of the block may start one.
    return reinterpret_cast<TPhoneBookEntry *>(m_block.data() + m_used);
}

const BookWriteResult &BookRecordWriter::finish()
{
    flush();
    return m_result;
}

bool BookRecordWriter::append(const char *bytes, qsizetype size)
{
    if (!m_result.ok)
        return false;
    char *at = m_block.data() + m_used;
    // When the bytes already sit at the write position (an entry built at slot()), the copy is
    // skipped.
    if (bytes != at)
        std::memcpy(at, bytes, static_cast<size_t>(size));
    m_used += size;
    // The block goes to the device after the 100th record of entry size; below that, an append
    // only gathers.
    return m_used < BlockBytes || flush();
}

bool BookRecordWriter::flush()
{
    // An empty block or an earlier failure writes nothing and repeats the stored outcome.
    if (!m_result.ok || m_used == 0)
        return m_result.ok;
    if (m_device.write(m_block.constData(), m_used) != m_used) {
        m_result.ok = false;
        m_result.errorText = m_device.errorString();
    }
    // The block is emptied even after a failure; later appends stop at the check in append().
    m_used = 0;
    return m_result.ok;
}

BookWriteResult writeBook(QIODevice &device, const EntryList &list, const Protection &protection,
                          const DateFormat &writerFormat, const std::function<void(int percent)> &progress)
{
    BookRecordWriter writer(device);
    if (!writer.writeHeader(protection, writerFormat))
        return writer.result();
    const qint64 total = list.count();
    qint64 written = 0;
    int lastPercent = -1;
    for (const TPhoneBookEntry &entry : list.chain()) {
        if (!writer.write(entry))
            return writer.result();
        ++written;
        // Percent only changes in whole steps, so 3 entries report 33, 66 and 100, and a book of
        // 1000 entries makes 100 calls rather than 1000.
        const int percent = static_cast<int>(written * 100 / total);
        if (progress && percent != lastPercent) {
            lastPercent = percent;
            progress(percent);
        }
    }
    return writer.finish();
}
