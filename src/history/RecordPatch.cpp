/*
 * Encodes the difference between two entry records as byte runs in one buffer and plays it back in
 * either direction. between() compares the records byte by byte and stores, for each run, a header
 * followed by the old bytes and then the new bytes; write() copies one of those two halves back
 * over a record, and apply and revert only choose which half.
 */
#include "history/RecordPatch.h"

#include <cstring>

namespace {

// Runs closer than this are kept as one: a run's header costs more than a few shared bytes.
constexpr int kJoinGap = 8;
// Two bytes of offset and two bytes of length per run.
constexpr int kHeader = 4;

const char *bytesOf(const TPhoneBookEntry &entry)
{
    return reinterpret_cast<const char *>(&entry);
}

// Low byte first; numberAt reads the pair back, so any value up to 0xffff survives.
void appendNumber(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

int numberAt(const char *data)
{
    return static_cast<unsigned char>(data[0]) | (static_cast<unsigned char>(data[1]) << 8);
}

} // namespace

RecordPatch RecordPatch::between(const TPhoneBookEntry &before, const TPhoneBookEntry &after)
{
    const char *a = bytesOf(before);
    const char *b = bytesOf(after);
    constexpr int size = TPhoneBookEntry::RecordSize;
    static_assert(size < 0x10000, "offsets are stored in two bytes");
    RecordPatch patch;
    int i = 0;
    while (i < size) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const int start = i;
        int end = i + 1; // one past the last differing byte
        // Each new difference moves `end` and gives the scan another kJoinGap bytes past it.
        // Differences at offsets 10 and 15 thus make one run starting at 10 with length 6.
        for (int j = end; j < size && j - end < kJoinGap; ++j) {
            if (a[j] != b[j])
                end = j + 1;
        }
        appendNumber(patch.m_data, start);
        appendNumber(patch.m_data, end - start);
        patch.m_data.append(a + start, end - start);
        patch.m_data.append(b + start, end - start);
        i = end;
    }
    // Drops spare capacity, since bytes() counts the buffer's capacity.
    patch.m_data.squeeze();
    return patch;
}

void RecordPatch::write(TPhoneBookEntry &entry, bool after) const
{
    char *target = reinterpret_cast<char *>(&entry);
    const char *data = m_data.constData();
    qsizetype at = 0;
    // Stops once fewer bytes remain than a header needs; an empty patch writes nothing.
    while (at + kHeader <= m_data.size()) {
        const int offset = numberAt(data + at);
        const int length = numberAt(data + at + 2);
        at += kHeader;
        // The new half lies `length` bytes after the old one, so `after` skips over the old half.
        std::memcpy(target + offset, data + at + (after ? length : 0), static_cast<size_t>(length));
        at += 2 * length;
    }
}

void RecordPatch::apply(TPhoneBookEntry &entry) const
{
    write(entry, true);
}

void RecordPatch::revert(TPhoneBookEntry &entry) const
{
    write(entry, false);
}

qsizetype RecordPatch::bytes() const
{
    // The buffer's own header and the allocator's share come with every patch.
    return m_data.isEmpty() ? 0 : m_data.capacity() + 32;
}
