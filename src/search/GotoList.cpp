/*
 * Builds the Go to lists from display lines and skips entries that have none. The dialog list
 * follows the current index order and marks the current entry. positionOfLine and
 * lastPositionOfLine map a chosen line back to an index position by scanning, so equal lines
 * resolve to their first or last holder. The pop-up groups come from last-name order, which
 * byLastName takes either from the index or from collator keys over the chain.
 */
#include "search/GotoList.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "search/DisplayLine.h"

#include <algorithm>

namespace {

// Compares the raw field bytes, so names that differ only in case count as different.
bool sameNames(const TPhoneBookEntry &a, const TPhoneBookEntry &b)
{
    return EntryFields::bytes(a, FieldId::LastName) == EntryFields::bytes(b, FieldId::LastName) &&
           EntryFields::bytes(a, FieldId::FirstName) == EntryFields::bytes(b, FieldId::FirstName);
}

// The entries in last-name order: the index itself when it is in that order.
std::vector<const TPhoneBookEntry *> byLastName(const EntryList &book, const SortCollator &collator)
{
    std::vector<const TPhoneBookEntry *> entries;
    entries.reserve(static_cast<size_t>(book.indexSize()));
    if (book.sortType() == SortKeys::LastName) {
        for (int p = 1; p <= book.indexSize(); ++p)
            entries.push_back(book.at(p));
        return entries;
    }
    struct Keyed
    {
        const TPhoneBookEntry *entry;
        SortCollator::Key key;
    };
    std::vector<Keyed> keyed;
    // Every entry of the chain gets a last-name key; stable_sort keeps chain order among entries
    // with equal keys.
    keyed.reserve(book.chain().size());
    for (const TPhoneBookEntry &e : book.chain())
        keyed.push_back({&e, collator.key(SortKeys::LastName, e)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed &a, const Keyed &b) { return a.key.collated.compare(b.key.collated) < 0; });
    for (const Keyed &k : keyed)
        entries.push_back(k.entry);
    return entries;
}

} // namespace

namespace GotoList {

Listing dialogLines(const EntryList &book)
{
    Listing listing;
    const TPhoneBookEntry *current = book.current();
    for (int p = 1; p <= book.indexSize(); ++p) {
        const TPhoneBookEntry &entry = *book.at(p);
        const QString line = displayLine(entry);
        if (line.isEmpty())
            continue;
        // There is no break, so each later entry with the same names overwrites the mark and the
        // last one wins.
        if (current && sameNames(entry, *current))
            listing.preselected = static_cast<int>(listing.lines.size());
        listing.lines.append(line);
    }
    return listing;
}

int positionOfLine(const EntryList &book, const QString &line)
{
    for (int p = 1; p <= book.indexSize(); ++p) {
        if (displayLine(*book.at(p)) == line)
            return p;
    }
    return 1;
}

int lastPositionOfLine(const EntryList &book, const QString &line)
{
    for (int p = book.indexSize(); p >= 1; --p) {
        if (displayLine(*book.at(p)) == line)
            return p;
    }
    return 0;
}

std::vector<Group> popupGroups(const EntryList &book, const SortCollator &collator)
{
    std::vector<Group> groups;
    for (const TPhoneBookEntry *entry : byLastName(book, collator)) {
        const QString line = displayLine(*entry);
        if (line.isEmpty())
            continue;
        // A new group starts whenever the initial differs from the previous line's. For example,
        // "adams", "Baker" and "brown" give A with adams and B with Baker and brown.
        const QChar initial = line.front().toUpper();
        if (groups.empty() || groups.back().initial != initial)
            groups.push_back({initial, {}});
        groups.back().lines.append(line);
    }
    return groups;
}

} // namespace GotoList
