/*
 * Summarises a book from its probe record and its size without reading any entry. The version
 * comes from probeBookVersion, and the entry count comes from the size divided by the format's
 * record size, less the header. Only the current format is then rewound and its header read for
 * the protection flag and the deciphered password.
 */
#include "storage/BookSummary.h"

#include "storage/LegacyLayout.h"
#include "storage/TKeshEncryption.h"
#include "storage/TPhoneBookHeader.h"

#include <QByteArray>
#include <algorithm>

BookSummary BookSummary::of(QIODevice &device)
{
    BookSummary summary;
    summary.version = probeBookVersion(device);
    const BookVersion::Kind kind = summary.version.kind;
    if (kind == BookVersion::Kind::Unreadable || kind == BookVersion::Kind::LaterVersion)
        return summary;

    const LegacyLayout *layout = LegacyLayouts::forVersion(kind);
    const qint64 recordSize = layout ? layout->recordSize : TPhoneBookHeader::RecordSize;
    // With a current record of 9832 bytes, a 98320-byte file gives 9; a file smaller than two
    // records gives 0.
    summary.entryCount = std::max<qint64>(0, device.size() / recordSize - 1);
    // Earlier versions have no password.
    if (layout || !device.seek(0))
        return summary;
    // A header cut short is no header, as for the reader.
    const QByteArray first = device.read(TPhoneBookHeader::RecordSize);
    const TPhoneBookHeader header = TPhoneBookHeader::fromBytes(first);
    if (first.size() == TPhoneBookHeader::RecordSize && header.isProtected()) {
        summary.isProtected = true;
        summary.password = decipherPassword(header.encipheredPassword());
    }
    return summary;
}
