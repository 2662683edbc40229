/*
 * Prepares the upper-cased Windows-1252 needle and the chosen field list once, then tests or edits
 * entries byte by byte through the upper-case table. find reads the needle's first byte, so
 * firstMatch and replaceIn return early while the needle is empty.
 */
#include "search/EntryMatcher.h"

#include "support/AnsiText.h"

#include <algorithm>

EntryMatcher::EntryMatcher(const QString &text, const SearchBoxes::FieldSet &fields, const UpperCaseTable &upper)
    : m_upper(upper)
{
    const QByteArray bytes = Ansi::fromQString(text);
    // A character outside Windows-1252 would stand as '?' and find question marks instead.
    if (Ansi::toQString(bytes) == text)
        m_needle = m_upper.upper(bytes);
    // Walking editorOrder rather than the set keeps the fields in search order, so firstMatch
    // reports the earliest chosen field in the editor.
    for (FieldId id : EntryFields::editorOrder()) {
        if (fields.test(static_cast<size_t>(id)))
            m_fields.push_back(id);
    }
    std::vector<int> offsets;
    for (FieldId id : m_fields)
        offsets.push_back(EntryFields::field(id).offset);
    std::sort(offsets.begin(), offsets.end());
    // An offset is kept only when it lies 64 or more bytes past the last kept one. Offsets 0, 40,
    // 70, 100 and 200 keep 0, 70 and 200.
    for (int offset : offsets) {
        if (m_lineOffsets.empty() || offset - m_lineOffsets.back() >= 64)
            m_lineOffsets.push_back(offset);
    }
}

qsizetype EntryMatcher::find(QByteArrayView value) const
{
    const qsizetype n = m_needle.size();
    const auto *needle = reinterpret_cast<const unsigned char *>(m_needle.constData());
    const auto *hay = reinterpret_cast<const unsigned char *>(value.data());
    // A plain forward scan. When the needle is longer than the value, the loop never runs and -1
    // is returned.
    for (qsizetype i = 0; i + n <= value.size(); ++i) {
        if (m_upper.upper(hay[i]) != needle[0])
            continue;
        qsizetype k = 1;
        while (k < n && m_upper.upper(hay[i + k]) == needle[k])
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

std::optional<FieldId> EntryMatcher::firstMatch(const TPhoneBookEntry &entry) const
{
    if (m_needle.isEmpty())
        return std::nullopt;
    for (FieldId id : m_fields) {
        if (find(EntryFields::bytes(entry, id)) >= 0)
            return id;
    }
    return std::nullopt;
}

int EntryMatcher::replaceIn(TPhoneBookEntry &entry, const QString &replacement) const
{
    if (m_needle.isEmpty())
        return 0;
    const QByteArray by = Ansi::fromQString(replacement);
    int changed = 0;
    for (FieldId id : m_fields) {
        const QByteArrayView value = EntryFields::bytes(entry, id);
        const qsizetype at = find(value);
        if (at < 0)
            continue;
        // The change is made in a copy that is written back whole, and only the first occurrence
        // in each field is changed.
        QByteArray result = value.toByteArray();
        result.replace(at, m_needle.size(), by);
        EntryFields::setBytes(entry, id, result); // cuts to the field's width
        ++changed;
    }
    return changed;
}
