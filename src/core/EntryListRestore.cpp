// EntryList: the primitives that undo and redo are built from. They keep entries at their
// addresses (nodes are spliced, never copied) and put them back at their exact places.
#include "core/EntryList.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

// Takes the given entries out of both the index and the chain. Before anything is removed, each
// entry's 1-based index position is recorded. Each entry also records the first chain node after
// it that stays. A duplicate in `entries` collapses in the set, so it is taken out once.
EntryList::Detached EntryList::detach(const std::vector<const TPhoneBookEntry *> &entries)
{
    Detached out;
    // An empty request changes nothing, not even the structure version.
    if (entries.empty())
        return out;
    ++m_structureVersion;
    const std::unordered_set<const TPhoneBookEntry *> wanted(entries.begin(), entries.end());

    std::unordered_map<const TPhoneBookEntry *, int> positions;
    std::vector<IndexNode> kept;
    kept.reserve(m_index.size());
    // One pass splits the index into kept nodes and the positions of the wanted ones. Positions
    // are counted in the index as it stood before removal, which is what reattach() inserts by.
    for (size_t i = 0; i < m_index.size(); ++i) {
        if (wanted.count(m_index[i].entry))
            positions.emplace(m_index[i].entry, static_cast<int>(i) + 1);
        else
            kept.push_back(std::move(m_index[i]));
    }
    m_index = std::move(kept);

    // Nodes taken out in a row share the successor that stays; putting them back in chain order
    // before it restores the row.
    size_t waiting = 0;
    // Places from `waiting` on still lack a successor, and the next kept node becomes the
    // successor of all of them. For example, with chain A B C D and B and C detached, both record
    // D. Nodes taken out at the tail keep nullptr, meaning the end of the chain.
    for (auto it = m_chain.begin(); it != m_chain.end();) {
        const auto next = std::next(it);
        if (wanted.count(&*it)) {
            const auto found = positions.find(&*it);
            // An entry that is in the chain but not in the index gets position 0, and reattach()
            // then inserts it by key.
            out.places.push_back({nullptr, found == positions.end() ? 0 : found->second});
            // `next` was taken before the splice because `it` now belongs to `out.nodes`. Splicing
            // moves the node itself, so its address stays.
            out.nodes.splice(out.nodes.end(), m_chain, it);
        } else {
            for (; waiting < out.places.size(); ++waiting)
                out.places[waiting].chainSuccessor = &*it;
        }
        it = next;
    }
    // The current position is clamped to the shrunken index, and becomes 1 if it had been 0 while
    // entries remain.
    m_position = std::min(m_position, indexSize());
    if (m_position < 1 && !m_index.empty())
        m_position = 1;
    return out;
}

// Each recorded successor is first resolved to an iterator in the present chain. A successor no
// longer in the chain stays at end(), so its nodes are put back at the end.
void EntryList::reattach(Detached &&detached)
{
    if (detached.nodes.empty())
        return;
    ++m_structureVersion;
    std::unordered_map<const TPhoneBookEntry *, Chain::iterator> successors;
    for (const Detached::Place &place : detached.places) {
        if (place.chainSuccessor)
            successors.emplace(place.chainSuccessor, m_chain.end());
    }
    for (auto it = m_chain.begin(); it != m_chain.end(); ++it) {
        if (const auto found = successors.find(&*it); found != successors.end())
            found->second = it;
    }

    struct Indexed
    {
        TPhoneBookEntry *entry;
        int position;
    };
    std::vector<Indexed> indexed;
    size_t i = 0;
    // Nodes leave `detached` from the front in chain order, and each goes before its successor, so
    // a detached run comes back in its old order. Surplus nodes without a place get {nullptr, 0}.
    while (!detached.nodes.empty()) {
        const Detached::Place place = i < detached.places.size() ? detached.places[i] : Detached::Place{nullptr, 0};
        ++i;
        const auto found = place.chainSuccessor ? successors.find(place.chainSuccessor) : successors.end();
        const auto before = found != successors.end() ? found->second : m_chain.end();
        TPhoneBookEntry *entry = &detached.nodes.front();
        m_chain.splice(before, detached.nodes, detached.nodes.begin());
        indexed.push_back({entry, place.indexPosition});
    }
    detached.places.clear();

    // Ascending positions, each inserted at its own place, give back the index as it was.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const Indexed &a, const Indexed &b) { return a.position < b.position; });
    std::vector<IndexNode> merged;
    merged.reserve(m_index.size() + indexed.size());
    size_t old = 0;
    std::vector<TPhoneBookEntry *> unplaced;
    for (const Indexed &item : indexed) {
        if (item.position < 1) {
            unplaced.push_back(item.entry);
            continue;
        }
        // Old nodes are copied until `merged` holds position-1 of them, so the entry lands at its
        // recorded position. With index [X, Y], an entry recorded at 2 gives X, entry, Y. A
        // position past the end simply appends. The key is rebuilt with the present collator and
        // sort type.
        while (merged.size() + 1 < static_cast<size_t>(item.position) && old < m_index.size())
            merged.push_back(std::move(m_index[old++]));
        merged.push_back(IndexNode{item.entry, m_collator.key(m_sortType, *item.entry)});
    }
    while (old < m_index.size())
        merged.push_back(std::move(m_index[old++]));
    m_index = std::move(merged);
    // Entries with position 0 go where their key belongs.
    for (TPhoneBookEntry *entry : unplaced)
        insertIntoIndex(entry);
    if (m_position < 1 && !m_index.empty())
        m_position = 1;
}

// The hint is checked directly, and only a miss costs a linear scan.
int EntryList::positionOf(const TPhoneBookEntry *entry, int hint) const
{
    if (!entry)
        return 0;
    if (hint >= 1 && hint <= indexSize() && m_index[static_cast<size_t>(hint - 1)].entry == entry)
        return hint;
    const auto it = std::find_if(m_index.begin(), m_index.end(), [entry](const IndexNode &n) { return n.entry == entry; });
    return it == m_index.end() ? 0 : static_cast<int>(it - m_index.begin()) + 1;
}

int EntryList::place(TPhoneBookEntry *entry, int from, int to)
{
    const int found = positionOf(entry, from);
    if (found == 0)
        return 0;
    ++m_structureVersion;
    auto node = m_index.begin() + (found - 1);
    // The key is rebuilt before either path, so the entry is re-keyed even when it does not move.
    node->key = m_collator.key(m_sortType, *entry);
    int target = to;
    // insertionPoint() runs after the erase, so the entry is placed among the others only, after
    // every equal key.
    if (found != from || to < 1 || to > indexSize()) {
        // Where the key belongs among the others, as re-inserting would put it.
        IndexNode moved = std::move(*node);
        m_index.erase(node);
        target = static_cast<int>(insertionPoint(moved.key)) + 1;
        m_index.insert(m_index.begin() + (target - 1), std::move(moved));
        return target;
    }
    // Only the entries between the two places shift.
    const auto dest = m_index.begin() + (target - 1);
    // Example: from 2 to 5, the rotation over positions 2..5 puts the entry at 5 and shifts
    // entries 3 to 5 down one place.
    if (found < target)
        std::rotate(node, node + 1, dest + 1);
    else if (target < found)
        std::rotate(dest, node, node + 1);
    return target;
}

// Gives a snapshot of the index's pointers, in the form restoreOrder() takes.
std::vector<TPhoneBookEntry *> EntryList::order() const
{
    std::vector<TPhoneBookEntry *> entries;
    entries.reserve(m_index.size());
    for (const IndexNode &node : m_index)
        entries.push_back(node.entry);
    return entries;
}

bool EntryList::restoreOrder(int sortType, const std::vector<TPhoneBookEntry *> &order)
{
    std::unordered_set<const TPhoneBookEntry *> inBook;
    inBook.reserve(m_chain.size());
    for (const TPhoneBookEntry &entry : m_chain)
        inBook.insert(&entry);
    // The list is accepted only when its size equals the chain's and each pointer erases one set
    // member. A repeated or foreign pointer erases nothing, and that fails the check.
    bool same = order.size() == m_chain.size();
    for (size_t i = 0; same && i < order.size(); ++i)
        same = inBook.erase(order[i]) == 1; // each entry once
    if (!same) {
        const int position = m_position;
        // sortBy() makes the first entry current, so the old position is saved and put back within
        // range.
        sortBy(sortType);
        m_position = std::clamp(position, m_index.empty() ? 0 : 1, indexSize());
        return false;
    }
    ++m_structureVersion;
    // An invalid sort type falls back to last name, as composedKey() does.
    m_sortType = SortKeys::isValid(sortType) ? sortType : SortKeys::LastName;
    m_index.clear();
    m_index.reserve(order.size());
    for (TPhoneBookEntry *entry : order)
        m_index.push_back(IndexNode{entry, m_collator.key(m_sortType, *entry)});
    m_position = std::clamp(m_position, m_index.empty() ? 0 : 1, indexSize());
    return true;
}
