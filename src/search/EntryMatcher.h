#pragma once

#include "core/EntryFields.h"
#include "search/SearchBoxes.h"
#include "search/UpperCaseTable.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The test Find applies to one entry: does the text occur, without regard to case, in one of
// the chosen fields? Fields are tried in the search order, which is the editor's order. Only the
// first slot of the e-mail and web blocks is searched; the comments as their whole text.
class EntryMatcher
{
public:
    EntryMatcher(const QString &text, const SearchBoxes::FieldSet &fields,
                 const UpperCaseTable &upper = UpperCaseTable());

    // An empty text, or one a record cannot hold, matches nothing.
    bool matchesNothing() const { return m_needle.isEmpty(); }

    // The first chosen field, in search order, that holds the text.
    std::optional<FieldId> firstMatch(const TPhoneBookEntry &entry) const;
    bool matches(const TPhoneBookEntry &entry) const { return firstMatch(entry).has_value(); }

    // Asks the processor to start loading the chosen fields of an entry that will be tested
    // soon. An entry is several kilobytes with the searched fields spread over it, so a walk
    // over many entries waits on memory far more than it compares bytes.
    void prefetch(const TPhoneBookEntry &entry) const
    {
        const char *base = reinterpret_cast<const char *>(&entry);
        for (int offset : m_lineOffsets)
            __builtin_prefetch(base + offset);
    }

    // In every chosen field holding the text, its first occurrence is replaced by `replacement`
    // (as typed, not upper-cased) and the result cut to the field's width. Returns how many
    // fields were changed.
    int replaceIn(TPhoneBookEntry &entry, const QString &replacement) const;

private:
    // Index of the first occurrence of the text in `value`, or -1.
    qsizetype find(QByteArrayView value) const;

    UpperCaseTable m_upper;
    QByteArray m_needle; // upper-cased, Windows-1252
    std::vector<FieldId> m_fields;
    std::vector<int> m_lineOffsets; // where the chosen fields begin, one per 64-byte stretch
};
