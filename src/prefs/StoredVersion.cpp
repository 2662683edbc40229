/*
 * Takes the stored version string from a file's first bytes and ranks it against a newest-first
 * list of known versions.
 */
#include "prefs/StoredVersion.h"

#include <algorithm>
#include <cstring>

namespace StoredVersion {

QByteArray fromHead(QByteArrayView head)
{
    // 10 bytes at most, cut at the first CR or LF, with the length byte dropped: a written "2.85"
    // yields "2.85" followed by five zero bytes. An empty line gives an empty version.
    QByteArrayView line = head.first(std::min<qsizetype>(head.size(), MaxLineLength));
    const auto end = std::find_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; });
    line = line.first(end - line.begin());
    return line.isEmpty() ? QByteArray() : line.sliced(1).toByteArray();
}

QByteArray peek(QIODevice &device)
{
    return fromHead(device.peek(MaxLineLength));
}

bool notBelow(QByteArrayView stored, QByteArrayView known)
{
    const qsizetype common = std::min(stored.size(), known.size());
    const int c = common > 0 ? std::memcmp(stored.data(), known.data(), static_cast<size_t>(common)) : 0;
    // When the common part is equal, the longer or equal one is not below, so "2.85" with trailing
    // zeros passes "2.85" but "2.8" is below it.
    return c != 0 ? c > 0 : stored.size() >= known.size();
}

int pick(QByteArrayView stored, std::initializer_list<const char *> knownNewestFirst)
{
    int index = 0;
    for (const char *known : knownNewestFirst) {
        if (notBelow(stored, QByteArrayView(known)))
            return index;
        ++index;
    }
    return -1;
}

} // namespace StoredVersion
