#include "history/RecordPatch.h"

#include <cstring>

namespace {

// Runs closer than this are kept as one: a span costs more than a few shared bytes.
constexpr int kJoinGap = 8;

const char *bytesOf(const TPhoneBookEntry &entry)
{
    return reinterpret_cast<const char *>(&entry);
}

} // namespace

RecordPatch RecordPatch::between(const TPhoneBookEntry &before, const TPhoneBookEntry &after)
{
    RecordPatch patch;
    const char *a = bytesOf(before);
    const char *b = bytesOf(after);
    constexpr int size = TPhoneBookEntry::RecordSize;
    int i = 0;
    while (i < size) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const int start = i;
        int end = i + 1; // one past the last differing byte
        for (int j = end; j < size && j - end < kJoinGap; ++j) {
            if (a[j] != b[j])
                end = j + 1;
        }
        patch.m_spans.push_back({static_cast<quint16>(start), static_cast<quint16>(end - start)});
        patch.m_before.append(a + start, end - start);
        patch.m_after.append(b + start, end - start);
        i = end;
    }
    patch.m_before.squeeze();
    patch.m_after.squeeze();
    return patch;
}

void RecordPatch::write(TPhoneBookEntry &entry, const QByteArray &from) const
{
    char *target = reinterpret_cast<char *>(&entry);
    qsizetype at = 0;
    for (const Span &span : m_spans) {
        std::memcpy(target + span.offset, from.constData() + at, span.length);
        at += span.length;
    }
}

void RecordPatch::apply(TPhoneBookEntry &entry) const
{
    write(entry, m_after);
}

void RecordPatch::revert(TPhoneBookEntry &entry) const
{
    write(entry, m_before);
}

qsizetype RecordPatch::bytes() const
{
    return static_cast<qsizetype>(sizeof(RecordPatch) + m_spans.size() * sizeof(Span)) + m_before.size() +
           m_after.size();
}
