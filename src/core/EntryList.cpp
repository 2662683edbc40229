/*
 * Keeps the entries in a chain and, apart from it, a sorted index of pointers into the chain
 * paired with their collation keys. Positions count from 1 into the index, and 0 means there is no
 * current entry. sortBy rebuilds the index from the whole chain; add and duplicate push a copy
 * onto the chain's front and then insert it into the index at its sorted place, and currentEdited
 * takes the current entry out of the index and puts it back in. m_structureVersion is bumped by
 * most changes to the chain or index, m_generation only when the chain is emptied or taken, and
 * setModified counts changes and marks the list as modified.
 */
#include "core/EntryList.h"

#include "core/UserPrompts.h"

#include <algorithm>

namespace {

const QString kCopyPrefix = QStringLiteral("Copy of ");

} // namespace

EntryList::EntryList() = default;

TPhoneBookEntry &EntryList::append(const TPhoneBookEntry &entry)
{
    // Appended entries are not added to the index; they appear there only after sortBy.
    ++m_structureVersion;
    m_chain.push_back(entry);
    return m_chain.back();
}

TPhoneBookEntry &EntryList::pushFront(const TPhoneBookEntry &entry)
{
    // Leaves the index and the position untouched; callers that want the entry listed insert it
    // afterwards.
    m_chain.push_front(entry);
    return m_chain.front();
}

void EntryList::clear()
{
    ++m_structureVersion;
    ++m_generation;
    m_index.clear();
    m_chain.clear();
    // Both emptying calls reset the position to 0 and drop every index pointer.
    m_position = 0;
}

EntryList::Chain EntryList::takeChain()
{
    ++m_structureVersion;
    ++m_generation;
    m_index.clear();
    m_position = 0;
    Chain taken;
    taken.swap(m_chain);
    return taken;
}

void EntryList::prependChain(Chain &&front)
{
    ++m_structureVersion;
    // The given chain's entries are moved to the front; the index is not rebuilt.
    m_chain.splice(m_chain.begin(), front);
}

void EntryList::sortBy(int sortType)
{
    ++m_structureVersion;
    // An invalid sort type falls back to sorting by last name.
    m_sortType = SortKeys::isValid(sortType) ? sortType : SortKeys::LastName;
    m_index.clear();
    m_index.reserve(m_chain.size());
    for (TPhoneBookEntry &entry : m_chain)
        m_index.push_back(IndexNode{&entry, m_collator.key(m_sortType, entry)});
    // Stable: equal keys keep file order, as inserting one entry after another would.
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const IndexNode &a, const IndexNode &b) { return a.key.collated.compare(b.key.collated) < 0; });
    // After a sort the first entry is current, or none when the index is empty.
    m_position = m_index.empty() ? 0 : 1;
}

TPhoneBookEntry *EntryList::at(int position)
{
    // Positions outside 1 to indexSize() give nullptr rather than an out-of-range access.
    if (position < 1 || position > indexSize())
        return nullptr;
    return m_index[static_cast<size_t>(position - 1)].entry;
}

const TPhoneBookEntry *EntryList::at(int position) const
{
    // The const overload reuses the non-const one; nothing is changed.
    return const_cast<EntryList *>(this)->at(position);
}

QString EntryList::keyPrefix(int position) const
{
    if (position < 1 || position > indexSize())
        return {};
    return m_index[static_cast<size_t>(position - 1)].key.prefix;
}

void EntryList::setCurrentPosition(int position)
{
    if (position >= 1 && position <= indexSize())
        m_position = position;
}

bool EntryList::next()
{
    // Fails both with no current entry and at the last one, leaving the position as it was.
    if (m_position < 1 || m_position >= indexSize())
        return false;
    ++m_position;
    return true;
}

bool EntryList::previous()
{
    if (m_position <= 1)
        return false;
    --m_position;
    return true;
}

bool EntryList::first()
{
    if (m_index.empty())
        return false;
    m_position = 1;
    return true;
}

bool EntryList::last()
{
    if (m_index.empty())
        return false;
    m_position = indexSize();
    return true;
}

size_t EntryList::insertionPoint(const SortCollator::Key &key) const
{
    // upper_bound puts a new entry after all equal keys: inserting "B" into keys A, B, B, C gives
    // slot 3.
    const auto it =
        std::upper_bound(m_index.begin(), m_index.end(), key, [](const SortCollator::Key &k, const IndexNode &n) {
            return k.collated.compare(n.key.collated) < 0;
        });
    return static_cast<size_t>(it - m_index.begin());
}

int EntryList::insertIntoIndex(TPhoneBookEntry *entry)
{
    ++m_structureVersion;
    SortCollator::Key key = m_collator.key(m_sortType, *entry);
    const size_t at = insertionPoint(key);
    m_index.insert(m_index.begin() + static_cast<std::ptrdiff_t>(at), IndexNode{entry, std::move(key)});
    // Returns the 1-based position, 4 in the example above.
    return static_cast<int>(at) + 1;
}

TPhoneBookEntry &EntryList::add(const TPhoneBookEntry &defaultEntry)
{
    // The copy goes to the front of the chain and, at its sorted place, into the index, and
    // becomes current.
    TPhoneBookEntry &entry = pushFront(defaultEntry.copyWithoutReserved());
    m_position = insertIntoIndex(&entry);
    setModified();
    return entry;
}

TPhoneBookEntry *EntryList::duplicate()
{
    const TPhoneBookEntry *source = current();
    if (!source)
        return nullptr;
    TPhoneBookEntry copy = source->copyWithoutReserved();
    // The copy's last name gets the "Copy of " prefix so it can be told apart from its source.
    copy.LastName.setBytes(Ansi::fromQString(kCopyPrefix) + source->LastName.bytes().toByteArray());
    TPhoneBookEntry &entry = pushFront(copy);
    m_position = insertIntoIndex(&entry);
    setModified();
    return &entry;
}

EntryList::DeleteResult EntryList::deleteCurrent(UserPrompts &prompts, Detached *kept)
{
    TPhoneBookEntry *victim = current();
    if (!victim)
        return DeleteResult::NoEntry;
    if (prompts.askYesNo(QStringLiteral("Do you really want to delete this entry?")) != UserPrompts::Answer::Yes)
        return DeleteResult::Declined;
    // The only remaining entry is never deleted.
    if (indexSize() == 1) {
        prompts.inform(QStringLiteral("Can not delete last entry of PhoneBook"));
        return DeleteResult::LastEntryKept;
    }
    // With 5 entries, deleting entry 5 makes 4 current; deleting entry 2 keeps 2, now the
    // successor.
    const int position = m_position == indexSize() ? m_position - 1 : m_position;
    // The successor takes the position; at the end of the index the predecessor does.
    Detached removed = detach({victim});
    m_position = position;
    // When kept is null, the removed entry is dropped.
    if (kept)
        *kept = std::move(removed);
    setModified();
    return DeleteResult::Deleted;
}

bool EntryList::removeAt(int position)
{
    if (position < 1 || position > indexSize())
        return false;
    const TPhoneBookEntry *victim = m_index[static_cast<size_t>(position - 1)].entry;
    // Removing an entry before the current one shifts it down by one; removing the current last
    // entry moves to its predecessor, so 4 of 4 becomes 3.
    if (position < m_position || (position == m_position && m_position == indexSize()))
        --m_position;
    ++m_structureVersion;
    m_index.erase(m_index.begin() + (position - 1));
    const auto node =
        std::find_if(m_chain.begin(), m_chain.end(), [victim](const TPhoneBookEntry &e) { return &e == victim; });
    if (node != m_chain.end())
        m_chain.erase(node);
    setModified();
    return true;
}

void EntryList::currentEdited()
{
    // With no current entry there is nothing to re-sort.
    if (m_position < 1)
        return;
    ++m_structureVersion;
    TPhoneBookEntry *entry = m_index[static_cast<size_t>(m_position - 1)].entry;
    m_index.erase(m_index.begin() + (m_position - 1));
    // The entry's new sorted position becomes current, so the cursor follows the edited entry.
    m_position = insertIntoIndex(entry);
    setModified();
}

bool EntryList::rekeyInPlace(int position)
{
    if (position < 1 || position > indexSize())
        return false;
    ++m_structureVersion;
    IndexNode &node = m_index[static_cast<size_t>(position - 1)];
    // Only the key is refreshed; the entry keeps its place even when the new key would sort
    // elsewhere.
    node.key = m_collator.key(m_sortType, *node.entry);
    return true;
}

void EntryList::setModified(const QString &panelText)
{
    ++m_changeCount;
    m_modified = true;
    m_modifiedText = panelText;
}

void EntryList::clearModified()
{
    m_modified = false;
    m_modifiedText.clear();
}

QString EntryList::positionText() const
{
    // Checks the chain rather than the index, so appended but unsorted entries count as entries
    // here.
    if (m_chain.empty())
        return QStringLiteral("No entries");
    return QStringLiteral("Entry %1 of %2").arg(m_position).arg(count());
}
