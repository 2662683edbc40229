#include "storage/BookWriter.h"

#include "core/EntryList.h"
#include "storage/Protection.h"
#include "storage/TKeshEncryption.h"
#include "storage/TPhoneBookHeader.h"

namespace {

constexpr qsizetype BlockRecords = 100; // about 1 MB per write
constexpr qsizetype BlockBytes = BlockRecords * TPhoneBookEntry::RecordSize;

} // namespace

BookRecordWriter::BookRecordWriter(QIODevice &device) : m_device(device)
{
    m_block.reserve(BlockBytes);
}

bool BookRecordWriter::writeHeader(const Protection &protection, const DateFormat &writerFormat)
{
    const QString cipherText = protection.isProtected ? encipherPassword(protection.password) : QString();
    const TPhoneBookHeader header = TPhoneBookHeader::build(writerFormat, protection.isProtected, cipherText);
    return append(reinterpret_cast<const char *>(&header), sizeof header);
}

bool BookRecordWriter::write(const TPhoneBookEntry &entry)
{
    return append(reinterpret_cast<const char *>(&entry), sizeof entry);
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
    m_block.append(bytes, size);
    return m_block.size() < BlockBytes || flush();
}

bool BookRecordWriter::flush()
{
    if (!m_result.ok || m_block.isEmpty())
        return m_result.ok;
    if (m_device.write(m_block) != m_block.size()) {
        m_result.ok = false;
        m_result.errorText = m_device.errorString();
    }
    m_block.resize(0); // keeps the capacity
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
        const int percent = static_cast<int>(written * 100 / total);
        if (progress && percent != lastPercent) {
            lastPercent = percent;
            progress(percent);
        }
    }
    return writer.finish();
}
