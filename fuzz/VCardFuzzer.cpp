// Feeds arbitrary bytes to the vCard reader, builds the entries, writes them out as vCard 4.0
// and reads that again: a hostile file must never crash, and what we write must read back whole.
#include "exchange/VCardExport.h"
#include "exchange/VCardImport.h"
#include "exchange/VCardReader.h"
#include "prefs/TBookPreferences.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TBookPreferences prefs = TBookPreferences::defaults(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    VCardImport::Summary summary;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const VCardReader::Result read = VCardReader::read(bytes);
    for (const VCardCard &card : read.cards)
        VCardExport::writeCard(out, VCardImport::entryFromCard(card, prefs, summary), VCardExport::Version::V4, prefs);
    const VCardReader::Result again = VCardReader::read(out.data());
    if (again.cards.size() != read.cards.size() || !again.skipped.empty())
        __builtin_trap();
    return 0;
}
