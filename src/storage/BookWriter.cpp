#include "storage/BookWriter.h"

#include "core/EntryList.h"
#include "storage/Protection.h"
#include "storage/TKeshEncryption.h"
#include "storage/TPhoneBookHeader.h"

#include <QByteArray>
#include <cstring>

namespace {

constexpr qsizetype BlockRecords = 100; // about 1 MB per write

bool writeAll(QIODevice &device, const QByteArray &bytes, BookWriteResult &result)
{
    if (device.write(bytes) == bytes.size())
        return true;
    result.ok = false;
    result.errorText = device.errorString();
    return false;
}

} // namespace

BookWriteResult writeBook(QIODevice &device, const EntryList &list, const Protection &protection,
                          const DateFormat &writerFormat, const std::function<void(int percent)> &progress)
{
    BookWriteResult result;
    const QString cipherText = protection.isProtected ? encipherPassword(protection.password) : QString();
    const TPhoneBookHeader header = TPhoneBookHeader::build(writerFormat, protection.isProtected, cipherText);

    QByteArray block;
    block.reserve(BlockRecords * TPhoneBookEntry::RecordSize);
    block.append(reinterpret_cast<const char *>(&header), sizeof header);

    const qint64 total = list.count();
    qint64 written = 0;
    int lastPercent = -1;
    for (const TPhoneBookEntry &entry : list.chain()) {
        block.append(reinterpret_cast<const char *>(&entry), sizeof entry);
        ++written;
        if (block.size() >= BlockRecords * TPhoneBookEntry::RecordSize) {
            if (!writeAll(device, block, result))
                return result;
            block.resize(0); // keeps the capacity
        }
        const int percent = static_cast<int>(written * 100 / total);
        if (progress && percent != lastPercent) {
            lastPercent = percent;
            progress(percent);
        }
    }
    if (!block.isEmpty())
        writeAll(device, block, result);
    return result;
}
