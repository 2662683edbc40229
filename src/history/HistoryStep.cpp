/*
 * Replays a step's recorded operations against the book: undo walks them last to first and applies
 * the inverse of each, redo walks them first to last, and both then restore the remembered current
 * entry. Patches rewrite an entry's record bytes and move it in the index, Entries ops move nodes
 * between the book and the step's `held` storage, and Order ops restore or rebuild the index
 * order. While entries are out of the book, the step's `held` object is what keeps their nodes.
 * bytes() estimates the memory a step takes, for the history's limits.
 */
#include "history/HistoryStep.h"

#include <algorithm>

namespace {

// Merges the lambdas into one visitor, so std::visit calls the one whose parameter matches the
// alternative the op holds.
template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

} // namespace

// The before pair is used by undo and the after pair by redo, so a step shows the entry that was
// current at whichever end it lands on.
void HistoryStep::setCurrent(const TPhoneBookEntry *before, int beforePosition, const TPhoneBookEntry *after,
                             int afterPosition)
{
    m_currentBefore = before;
    m_positionBefore = beforePosition;
    m_currentAfter = after;
    m_positionAfter = afterPosition;
}

// A position above zero means the entry was found; positions count from 1. Otherwise, for an entry
// no longer in the book or a null one, the hint is clamped into range: a hint of 12 in a 9-entry
// index selects 9.
void HistoryStep::makeCurrent(EntryList &book, const TPhoneBookEntry *entry, int hint)
{
    const int position = book.positionOf(entry, hint);
    if (position > 0)
        book.setCurrentPosition(position);
    else
        book.setCurrentPosition(std::clamp(hint, 1, book.indexSize()));
}

// `held` is reset even when empty, so after this the step owns no nodes for this op.
void HistoryStep::reattach(EntryList &book, Entries &entries)
{
    if (entries.held)
        book.reattach(std::move(*entries.held));
    entries.held.reset();
}

void HistoryStep::undo(EntryList &book)
{
    // Backwards, because later ops can rest on earlier ones: a patch to an entry added in the same
    // step must be reverted before that entry is detached again.
    for (auto op = m_ops.rbegin(); op != m_ops.rend(); ++op) {
        std::visit(Overloaded{
                       [&](Patch &p) {
                           p.patch.revert(*p.entry);
                           // The positions are swapped against redo: the entry moves from its
                           // after place back to its before place.
                           book.place(p.entry, p.after, p.before);
                       },
                       [&](Entries &e) {
                           // Undoing a removal puts the held nodes back; undoing an addition takes
                           // the entries out and keeps them in `held` so redo can put them back.
                           if (e.removal)
                               reattach(book, e);
                           else
                               e.held = std::make_unique<EntryList::Detached>(book.detach(e.entries));
                       },
                       [&](Order &o) { book.restoreOrder(o.sortTypeBefore, o.before); },
                   },
                   *op);
    }
    makeCurrent(book, m_currentBefore, m_positionBefore);
}

void HistoryStep::redo(EntryList &book)
{
    for (Op &op : m_ops) {
        std::visit(Overloaded{
                       [&](Patch &p) {
                           p.patch.apply(*p.entry);
                           book.place(p.entry, p.before, p.after);
                       },
                       [&](Entries &e) {
                           // Redoing a removal detaches the same entries again, and the step holds
                           // them until the next undo.
                           if (e.removal)
                               e.held = std::make_unique<EntryList::Detached>(book.detach(e.entries));
                           else
                               reattach(book, e);
                       },
                       [&](Order &o) { book.sortBy(o.sortTypeAfter); },
                   },
                   op);
    }
    makeCurrent(book, m_currentAfter, m_positionAfter);
}

bool HistoryStep::changesEntries() const
{
    // True as soon as any op is not an Order; an empty step gives false.
    return std::any_of(m_ops.begin(), m_ops.end(), [](const Op &op) { return !std::holds_alternative<Order>(op); });
}

qsizetype HistoryStep::bytes() const
{
    // Text is counted as two bytes per UTF-16 unit. Each held node is counted as a whole record
    // plus two pointers.
    qsizetype total = static_cast<qsizetype>(sizeof(HistoryStep)) + m_text.size() * 2;
    for (const Op &op : m_ops) {
        total += static_cast<qsizetype>(sizeof(Op));
        if (const auto *p = std::get_if<Patch>(&op)) {
            total += p->patch.bytes();
        } else if (const auto *e = std::get_if<Entries>(&op)) {
            total += static_cast<qsizetype>(e->entries.size() * sizeof(void *));
            if (e->held)
                total += static_cast<qsizetype>(sizeof(EntryList::Detached) +
                                                e->held->nodes.size() * (sizeof(TPhoneBookEntry) + 2 * sizeof(void *)) +
                                                e->held->places.size() * sizeof(EntryList::Detached::Place));
        } else if (const auto *o = std::get_if<Order>(&op)) {
            total += static_cast<qsizetype>(o->before.size() * sizeof(void *));
        }
    }
    return total;
}
