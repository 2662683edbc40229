/*
 * Keeps the undo list of HistorySteps for one EntryList. m_index divides the steps that can be
 * undone from those that can be redone. m_cleanIndex is the index matching the saved file, or -1
 * when none does. Commands record through BookChange objects from begin(); typing records through
 * one visit opened by beginEdit and closed by endEdit, which every other entry point runs first. A
 * new book generation clears the history, and a new change count alone loses the clean point; trim
 * bounds steps and bytes, oldest first.
 */
#include "history/BookHistory.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"

#include <cstring>

namespace {

// Whether two records hold the same values. Bytes past a text's end do not count: typing a
// letter and deleting it again leaves one there.
bool sameValues(const TPhoneBookEntry &a, const TPhoneBookEntry &b)
{
    for (const EntryField &field : EntryFields::all()) {
        if (EntryFields::bytes(a, field.id) != EntryFields::bytes(b, field.id))
            return false;
    }
    for (int slot = 1; slot < TPhoneBookEntry::AddressSlots; ++slot) {
        if (a.EMail[slot].bytes() != b.EMail[slot].bytes() || a.WebSite[slot].bytes() != b.WebSite[slot].bytes() ||
            a.CieEMail[slot].bytes() != b.CieEMail[slot].bytes() ||
            a.CieWebSite[slot].bytes() != b.CieWebSite[slot].bytes())
            return false;
    }
    return a.Sex == b.Sex && std::memcmp(a.Flags, b.Flags, sizeof a.Flags) == 0 && a.Reserved.bytes() == b.Reserved.bytes();
}

} // namespace

BookHistory::BookHistory(EntryList &book) : m_book(book)
{
    clear();
}

BookHistory::~BookHistory()
{
    // A visit still open is dropped with the history, not recorded into it.
    if (m_visit)
        m_visit->m_history = nullptr;
}

void BookHistory::setLimits(int steps, qsizetype bytes)
{
    // Both limits are at least 1, so a zero or negative setting still keeps the newest step.
    m_stepLimit = std::max(1, steps);
    m_byteLimit = std::max<qsizetype>(1, bytes);
    trim();
}

void BookHistory::clear()
{
    if (m_visit)
        m_visit->m_history = nullptr;
    m_visit.reset();
    m_visitControl = nullptr;
    m_steps.clear();
    m_index = 0;
    // A book already modified when the history starts has no clean point to return to.
    m_cleanIndex = m_book.isModified() ? -1 : 0;
    m_seenChanges = m_book.changeCount();
    m_generation = m_book.generation();
    notify();
}

void BookHistory::noticeUnrecorded()
{
    if (m_book.generation() != m_generation) {
        clear();
        return;
    }
    // Changes made without recording mean no step index matches the saved file any more.
    if (m_book.changeCount() != m_seenChanges) {
        m_cleanIndex = -1;
        m_seenChanges = m_book.changeCount();
    }
}

BookChange BookHistory::begin(const QString &text)
{
    endEdit();
    noticeUnrecorded();
    return BookChange(*this, m_book, text, m_byteLimit);
}

void BookHistory::commit(BookChange &change)
{
    const bool overflowed = change.m_overflowed;
    HistoryStep step = change.finish();
    if (m_book.generation() != m_generation) {
        clear(); // the command replaced the whole book: nothing before it can be undone
        return;
    }
    if (overflowed) {
        // Too big to keep: nothing before it can be undone either.
        m_steps.clear();
        m_index = 0;
        m_cleanIndex = -1;
    } else if (!step.isEmpty()) {
        // Example: saved at index 3, undone to 1, then a new command drops steps 1 and 2. The
        // clean point moves to 1 only if both were sort-only; otherwise it is lost.
        if (m_cleanIndex > m_index)
            m_cleanIndex = onlyReorders(m_index, m_cleanIndex) ? m_index : -1;
        while (static_cast<int>(m_steps.size()) > m_index)
            m_steps.pop_back();
        const qsizetype bytes = step.bytes();
        const bool changesEntries = step.changesEntries();
        m_steps.push_back({std::move(step), bytes, changesEntries});
        ++m_index;
        trim();
    }
    // A commit only ever sets the modified flag here; clearing it is left to undo, redo and
    // endEdit.
    if (!m_book.isModified() && !isClean())
        m_book.setModified();
    m_seenChanges = m_book.changeCount();
    notify();
}

void BookHistory::trim()
{
    qsizetype total = bytes();
    // The newest step always stays: the command just done can be undone.
    while (m_steps.size() > 1 && (static_cast<int>(m_steps.size()) > m_stepLimit || total > m_byteLimit)) {
        total -= m_steps.front().bytes;
        const bool changedEntries = m_steps.front().changesEntries;
        m_steps.pop_front();
        --m_index;
        // Dropping the oldest step shifts every index down by one. A clean point at 0 survives
        // only if the dropped step changed no entries; -1 stays -1.
        if (m_cleanIndex > 0 || (m_cleanIndex == 0 && !changedEntries))
            m_cleanIndex = std::max(0, m_cleanIndex - 1);
        else
            m_cleanIndex = -1;
    }
}

bool BookHistory::onlyReorders(int from, int to) const
{
    // Checks the steps between the two indexes in either order, that is, the ones undone or redone
    // to move from one to the other.
    for (int i = std::min(from, to); i < std::max(from, to); ++i) {
        if (m_steps[static_cast<size_t>(i)].changesEntries)
            return false;
    }
    return true;
}

bool BookHistory::isClean() const
{
    // Also clean when only sort steps lie between, since they leave the entries as saved.
    return m_cleanIndex >= 0 && onlyReorders(m_index, m_cleanIndex);
}

qsizetype BookHistory::bytes() const
{
    qsizetype total = 0;
    for (const Stored &stored : m_steps)
        total += stored.bytes;
    return total;
}

void BookHistory::beginEdit(TPhoneBookEntry &entry, const void *control)
{
    // A repeat call for the same entry and control keeps the visit open, so many keystrokes become
    // one step.
    if (m_visit && m_visit->m_pending == &entry && m_visitControl == control)
        return;
    endEdit();
    noticeUnrecorded();
    m_visit = std::make_unique<BookChange>(BookChange(*this, m_book, QStringLiteral("Typing"), m_byteLimit));
    m_visit->willChange(entry);
    m_visit->m_shownAfter = &entry;
    m_visitControl = control;
}

void BookHistory::endEdit()
{
    if (!m_visit)
        return;
    std::unique_ptr<BookChange> visit = std::move(m_visit);
    m_visitControl = nullptr;
    // If the book was replaced during the visit, the visit is dropped uncommitted and the history
    // cleared.
    if (m_book.generation() != m_generation) {
        visit->m_history = nullptr;
        clear();
        return;
    }
    if (visit->m_pending && sameValues(*visit->m_snapshot, *visit->m_pending)) {
        // Typing that changed nothing in the end is no step, and leaves the book as clean as it was.
        visit->m_history = nullptr;
        if (isClean())
            m_book.clearModified();
        m_seenChanges = m_book.changeCount();
        notify();
        return;
    }
    visit->commit();
}

bool BookHistory::visitChanged() const
{
    if (!m_visit || !m_visit->m_pending || !m_visit->m_snapshot)
        return false;
    return !sameValues(*m_visit->m_snapshot, *m_visit->m_pending);
}

bool BookHistory::canUndo() const
{
    return m_index > 0 || visitChanged();
}

bool BookHistory::canRedo() const
{
    // Redo is off while the visit holds a change, because committing that change will discard the
    // redoable steps.
    return m_index < static_cast<int>(m_steps.size()) && !visitChanged();
}

QString BookHistory::undoText() const
{
    if (visitChanged())
        return m_visit->m_step.text();
    return m_index > 0 ? m_steps[static_cast<size_t>(m_index - 1)].step.text() : QString();
}

QString BookHistory::redoText() const
{
    return canRedo() ? m_steps[static_cast<size_t>(m_index)].step.text() : QString();
}

bool BookHistory::undo()
{
    endEdit();
    noticeUnrecorded();
    if (m_index == 0)
        return false;
    --m_index;
    m_steps[static_cast<size_t>(m_index)].step.undo(m_book);
    m_lastChangedEntries = m_steps[static_cast<size_t>(m_index)].changesEntries;
    followModified();
    notify();
    return true;
}

bool BookHistory::redo()
{
    endEdit();
    noticeUnrecorded();
    if (m_index >= static_cast<int>(m_steps.size()))
        return false;
    m_steps[static_cast<size_t>(m_index)].step.redo(m_book);
    m_lastChangedEntries = m_steps[static_cast<size_t>(m_index)].changesEntries;
    ++m_index;
    followModified();
    notify();
    return true;
}

void BookHistory::followModified()
{
    // After undo or redo the modified flag follows the clean point both ways, unlike after a
    // commit.
    if (isClean())
        m_book.clearModified();
    else
        m_book.setModified();
    m_seenChanges = m_book.changeCount();
}

void BookHistory::markClean()
{
    endEdit();
    noticeUnrecorded();
    m_cleanIndex = m_index;
    notify();
}

void BookHistory::notify()
{
    if (m_notice)
        m_notice();
}
