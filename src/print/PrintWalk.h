#pragma once

#include "print/PrintFilter.h"

#include <QChar>
#include <vector>

class EntryList;

// The entries of a print job in last-name order, with the filter that decides which take
// part. Positions are indexes into that order; -1 stands for "no entry".
class PrintWalk
{
public:
    static constexpr int None = -1;

    PrintWalk() = default;
    PrintWalk(std::vector<const TPhoneBookEntry *> entries, const PrintFilter &filter);
    // The book's entries in last-name order: its own index when it is sorted by last name,
    // otherwise a temporary one built the same way.
    static std::vector<const TPhoneBookEntry *> lastNameOrder(const EntryList &book);
    // Whether lastNameOrder has to build that temporary order (the book is sorted otherwise).
    static bool needsTemporaryOrder(const EntryList &book);

    int size() const { return static_cast<int>(m_entries.size()); }
    const TPhoneBookEntry &entry(int position) const { return *m_entries[static_cast<size_t>(position)]; }
    bool takesPart(int position) const { return m_takesPart[static_cast<size_t>(position)]; }
    // The first position from `position` on whose entry takes part, or None.
    int skipFrom(int position) const;
    // The initial of the entry (first character of its last-name key, a to z raised).
    QChar initial(int position) const { return m_initials[static_cast<size_t>(position)]; }
    const PrintFilter &filter() const { return m_filter; }

private:
    std::vector<const TPhoneBookEntry *> m_entries;
    std::vector<bool> m_takesPart;
    std::vector<QChar> m_initials;
    PrintFilter m_filter;
};
