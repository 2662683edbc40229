/*
 * Gathers one command's operations into a HistoryStep and adds up their estimated bytes against a
 * limit. Entry edits are recorded lazily: willChange snapshots the entry, and the next recording
 * call or finish stores only the patch between snapshot and entry. A sort opens an Order op whose
 * after-sort type is filled in when it is closed. Going over the limit drops everything, and
 * commit hands the change to its history at most once.
 */
#include "history/BookChange.h"

#include "history/BookHistory.h"

BookChange::BookChange(BookHistory &history, EntryList &book, const QString &text, qsizetype byteLimit)
    : m_history(&history), m_book(book), m_step(text), m_byteLimit(byteLimit), m_currentBefore(book.current()),
      m_positionBefore(book.currentPosition())
{
}

// The moved-from object loses its history and pending entry, so its destructor commits nothing.
BookChange::BookChange(BookChange &&other) noexcept
    : m_history(std::exchange(other.m_history, nullptr)), m_book(other.m_book), m_step(std::move(other.m_step)),
      m_pending(std::exchange(other.m_pending, nullptr)), m_snapshot(std::move(other.m_snapshot)),
      m_pendingPosition(other.m_pendingPosition), m_orderOpen(other.m_orderOpen), m_bytes(other.m_bytes),
      m_byteLimit(other.m_byteLimit), m_overflowed(other.m_overflowed), m_currentBefore(other.m_currentBefore),
      m_positionBefore(other.m_positionBefore), m_shownAfter(other.m_shownAfter)
{
}

BookChange::~BookChange()
{
    commit();
}

void BookChange::commit()
{
    // exchange clears m_history first, so an explicit commit followed by the destructor commits
    // only once.
    if (BookHistory *history = std::exchange(m_history, nullptr))
        history->commit(*this);
}

void BookChange::add(HistoryStep::Op &&op, qsizetype bytes)
{
    if (m_overflowed)
        return;
    m_bytes += bytes;
    m_step.ops().push_back(std::move(op));
    // For example, with a limit of 1000 and 900 recorded, an op of 200 makes 1100 and the whole
    // step is dropped.
    if (m_bytes > m_byteLimit)
        overflow();
}

void BookChange::overflow()
{
    m_overflowed = true;
    // The step keeps only its text; the ops already recorded are released with the old step.
    m_step = HistoryStep(m_step.text());
    m_pending = nullptr;
    m_snapshot.reset();
    m_orderOpen = false;
}

void BookChange::closePending()
{
    if (m_orderOpen) {
        m_orderOpen = false;
        // Every recording call closes the pending work first, so an Order left open is still the
        // last op.
        if (auto *order = std::get_if<HistoryStep::Order>(&m_step.ops().back()))
            order->sortTypeAfter = m_book.sortType();
    }
    if (!m_pending)
        return;
    TPhoneBookEntry *entry = std::exchange(m_pending, nullptr);
    RecordPatch patch = RecordPatch::between(*m_snapshot, *entry);
    // An entry unchanged since its snapshot records no op.
    if (patch.isEmpty())
        return;
    // positionOf gets the book's current position when the entry is current, otherwise the
    // position recorded before the change.
    const int after = m_book.positionOf(entry, m_book.current() == entry ? m_book.currentPosition() : m_pendingPosition);
    const qsizetype bytes = patch.bytes();
    add(HistoryStep::Patch{entry, std::move(patch), m_pendingPosition, after}, bytes);
}

void BookChange::willChange(TPhoneBookEntry &entry)
{
    closePending();
    if (m_overflowed)
        return;
    m_pending = &entry;
    // One snapshot object is reused, overwritten for each later entry.
    if (!m_snapshot)
        m_snapshot = std::make_unique<TPhoneBookEntry>(entry);
    else
        *m_snapshot = entry;
    m_pendingPosition =
        m_book.positionOf(&entry, m_book.current() == &entry ? m_book.currentPosition() : m_pendingPosition);
}

void BookChange::remove(const std::vector<const TPhoneBookEntry *> &entries)
{
    closePending();
    removed(m_book.detach(entries));
}

void BookChange::removed(EntryList::Detached &&detached)
{
    closePending();
    if (detached.nodes.empty())
        return;
    std::vector<const TPhoneBookEntry *> entries;
    entries.reserve(detached.nodes.size());
    for (const TPhoneBookEntry &entry : detached.nodes)
        entries.push_back(&entry);
    HistoryStep::Entries op{true, std::move(entries), std::make_unique<EntryList::Detached>(std::move(detached))};
    // Removed entries are charged their full size plus 64, since the step owns them; inserted ones
    // cost only a pointer each.
    const qsizetype bytes = static_cast<qsizetype>(op.entries.size() * (sizeof(TPhoneBookEntry) + 64));
    add(std::move(op), bytes); // on overflow the nodes are freed here: they are out of the book
}

void BookChange::inserted(const std::vector<const TPhoneBookEntry *> &entries)
{
    closePending();
    if (entries.empty())
        return;
    const qsizetype bytes = static_cast<qsizetype>(entries.size() * sizeof(void *) + 64);
    add(HistoryStep::Entries{false, entries, nullptr}, bytes);
}

void BookChange::willReorder()
{
    closePending();
    std::vector<TPhoneBookEntry *> order = m_book.order();
    const qsizetype bytes = static_cast<qsizetype>(order.size() * sizeof(void *) + 64);
    add(HistoryStep::Order{m_book.sortType(), std::move(order), m_book.sortType()}, bytes);
    // After an overflow there is no Order op to complete.
    m_orderOpen = !m_overflowed;
}

HistoryStep BookChange::finish()
{
    closePending();
    const TPhoneBookEntry *after = m_shownAfter ? m_shownAfter : m_book.current();
    m_step.setCurrent(m_currentBefore, m_positionBefore, after, m_book.positionOf(after, m_book.currentPosition()));
    return std::move(m_step);
}
