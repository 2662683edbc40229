/*
 * Builds a print job's entry order and works out once, for each position, whether the filter
 * admits the entry and what its initial is. The layouts then read only these vectors while they
 * walk.
 */
#include "print/PrintWalk.h"

#include "core/EntryList.h"
#include "core/SortKeys.h"

#include <algorithm>

PrintWalk::PrintWalk(std::vector<const TPhoneBookEntry *> entries, const PrintFilter &filter)
    : m_entries(std::move(entries)), m_filter(filter)
{
    // The three vectors share one length and are indexed by position.
    m_takesPart.reserve(m_entries.size());
    m_initials.reserve(m_entries.size());
    for (const TPhoneBookEntry *e : m_entries) {
        m_takesPart.push_back(m_filter.admits(*e));
        m_initials.push_back(SortKeys::initialOf(*e));
    }
}

std::vector<const TPhoneBookEntry *> PrintWalk::lastNameOrder(const EntryList &book)
{
    std::vector<const TPhoneBookEntry *> order;
    order.reserve(static_cast<size_t>(book.count()));
    // The book's index is used directly only when it sorts by last name and covers every entry; it
    // is read from 1 to indexSize.
    if (!needsTemporaryOrder(book)) {
        for (int i = 1; i <= book.indexSize(); ++i)
            order.push_back(book.at(i));
        return order;
    }
    const SortCollator collator;
    struct Keyed
    {
        const TPhoneBookEntry *entry;
        QCollatorSortKey key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<size_t>(book.count()));
    for (const TPhoneBookEntry &e : book.chain())
        keyed.push_back({&e, collator.key(SortKeys::LastName, e).collated});
    // Stable, as the insertion build keeps equal keys in file order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed &a, const Keyed &b) { return a.key.compare(b.key) < 0; });
    for (const Keyed &k : keyed)
        order.push_back(k.entry);
    return order;
}

bool PrintWalk::needsTemporaryOrder(const EntryList &book)
{
    return book.sortType() != SortKeys::LastName || book.indexSize() != book.count();
}

int PrintWalk::skipFrom(int position) const
{
    // Negative positions, None included, and positions past the end give None.
    if (position < 0)
        return None;
    for (int p = position; p < size(); ++p) {
        if (takesPart(p))
            return p;
    }
    return None;
}
