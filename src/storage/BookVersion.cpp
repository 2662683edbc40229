/*
 * Classifies a phone book by the length-prefixed magic string at its start. probeBookVersion fills
 * a fixed-size probe from the device's start and takes the string at offset 0 through RawRecord.
 * fromMagic orders that string against the current magic: greater means a later version and equal
 * means current. A smaller string must match one of the earlier magics exactly, and anything else
 * is taken for the DOS format, which the opener then checks by its records.
 */
#include "storage/BookVersion.h"

#include "storage/BookMagic.h"
#include "storage/RawRecord.h"
#include "support/AnsiText.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace {

constexpr int MagicOffset = 0;
constexpr int MagicWidth = 255; // the probe reads whatever length the first byte gives

// Byte-wise, unsigned, a proper prefix being the smaller.
int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n > 0 ? std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) : 0;
    if (c != 0)
        return c;
    // When the common bytes agree, the shorter string is the smaller one.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QString versionDigits(QByteArrayView magic)
{
    // The last five bytes, or all of them when the magic is shorter.
    return Ansi::toQString(magic.last(std::min<qsizetype>(magic.size(), BookMagic::VersionDigits)));
}

} // namespace

BookVersion BookVersion::fromMagic(QByteArrayView magic)
{
    using K = BookVersion::Kind;
    // For example "QuenzKX97300" compares greater and is a later version, while "QuenzKX9727", a
    // proper prefix, compares smaller and falls through to the earlier and DOS checks.
    const int order = compareBytes(magic, BookMagic::Current);
    if (order > 0)
        return {K::LaterVersion, versionDigits(magic)};
    if (order == 0)
        return {K::Current, versionDigits(magic)};
    const std::pair<QByteArrayView, K> earlier[] = {
        {BookMagic::V221, K::V221},
        {BookMagic::V200, K::V200},
        {BookMagic::V113, K::V113},
        {BookMagic::V100, K::V100},
    };
    for (const auto &[known, kind] : earlier) {
        if (magic == known)
            return {kind, versionDigits(magic)};
    }
    return {K::Dos, QStringLiteral("dos")};
}

BookVersion probeBookVersion(QIODevice &device)
{
    // A default BookVersion is Unreadable; sequential devices are read from where they stand, with
    // no seek.
    if (!device.isOpen() || !device.isReadable() || (!device.isSequential() && !device.seek(0)))
        return {};
    QByteArray probe(BookVersion::ProbeSize, Qt::Uninitialized);
    qint64 filled = 0;
    // read may return fewer bytes than asked, so it loops; an end or an error before the probe is
    // full makes the file unreadable.
    while (filled < probe.size()) {
        const qint64 got = device.read(probe.data() + filled, probe.size() - filled);
        if (got <= 0)
            return {};
        filled += got;
    }
    return BookVersion::fromMagic(RawRecord(probe).shortStringAt(MagicOffset, MagicWidth));
}
