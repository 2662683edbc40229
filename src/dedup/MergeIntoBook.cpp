#include "dedup/MergeIntoBook.h"

#include "core/EntryList.h"
#include "history/BookChange.h"

#include <algorithm>
#include <functional>

namespace MergeIntoBook {

int apply(EntryList &book, const std::vector<int> &positions, const TPhoneBookEntry &merged, BookChange *change)
{
    if (positions.empty())
        return 0;
    std::vector<int> removed(positions.begin() + 1, positions.end());
    std::sort(removed.begin(), removed.end(), std::greater<>());
    const int kept = positions.front();
    const auto outside = [&book](int p) { return p < 1 || p > book.indexSize(); };
    if (outside(kept) || std::any_of(removed.begin(), removed.end(), outside) ||
        std::adjacent_find(removed.begin(), removed.end()) != removed.end() ||
        std::find(removed.begin(), removed.end(), kept) != removed.end())
        return 0;

    TPhoneBookEntry *survivor = book.at(kept);
    TPhoneBookEntry updated = merged;
    updated.Reserved = survivor->Reserved;
    // A birthday taken from another entry has not been announced yet.
    if (updated.Birthday.bytes() != survivor->Birthday.bytes())
        updated.setBirthdayAnnounced(false);

    // The others go first, so that the survivor's change, move included, is one step of its own.
    if (change) {
        std::vector<const TPhoneBookEntry *> others;
        for (int position : removed)
            others.push_back(book.at(position));
        change->remove(others);
        book.setCurrentPosition(book.positionOf(survivor));
        change->willChange(*survivor);
    } else {
        // From the end, so that the positions still to remove stay true.
        int keptPosition = kept;
        for (int position : removed) {
            book.removeAt(position);
            if (position < kept)
                --keptPosition;
        }
        book.setCurrentPosition(keptPosition);
    }
    *survivor = updated;
    book.currentEdited();
    return book.currentPosition();
}

} // namespace MergeIntoBook
