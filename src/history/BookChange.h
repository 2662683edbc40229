#pragma once

#include "core/EntryList.h"
#include "history/HistoryStep.h"

#include <QString>
#include <memory>
#include <vector>

class BookHistory;

// The recording of one command while it changes the open book; BookHistory::begin() makes one
// and commit() (or the end of its scope) makes it one undo step. Tell it about each change as
// the command makes it:
//
//     BookChange change = history.begin(QStringLiteral("Merge"));
//     change.willChange(kept);     // just before writing into an entry
//     ... write kept's fields, move it in the index ...
//     change.remove(others);       // takes entries out of the book, keeping them for undo
//     change.commit();
//
// Only differences are kept: the changed bytes of each record, the entries taken out, the index
// order before a sort.
class BookChange
{
public:
    BookChange(BookChange &&other) noexcept;
    BookChange &operator=(BookChange &&) = delete;
    ~BookChange();

    // Call just before changing `entry` in place. The change is measured at the next call or at
    // the commit, so change one entry at a time.
    void willChange(TPhoneBookEntry &entry);
    // Takes the entries out of the book (chain and index); the step keeps them.
    void remove(const std::vector<const TPhoneBookEntry *> &entries);
    // Entries the caller already took out with EntryList (deleteCurrent).
    void removed(EntryList::Detached &&detached);
    // Entries that are now in the book and were not before (add, duplicate, import).
    void inserted(const std::vector<const TPhoneBookEntry *> &entries);
    // Call before the index is built again (a sort command).
    void willReorder();

    void commit();

private:
    friend class BookHistory;
    BookChange(BookHistory &history, EntryList &book, const QString &text, qsizetype byteLimit);

    void closePending();
    void add(HistoryStep::Op &&op, qsizetype bytes);
    // Everything recorded is given up: the step grew past the history's budget.
    void overflow();
    HistoryStep finish();

    BookHistory *m_history;
    EntryList &m_book;
    HistoryStep m_step;
    TPhoneBookEntry *m_pending = nullptr;
    std::unique_ptr<TPhoneBookEntry> m_snapshot;
    int m_pendingPosition = 0;
    bool m_orderOpen = false;
    qsizetype m_bytes = 0;
    qsizetype m_byteLimit;
    bool m_overflowed = false;
    const TPhoneBookEntry *m_currentBefore;
    int m_positionBefore;
    // The entry redo shows; by default the one current at the commit. A field visit ends when
    // the person is already on another entry, yet its redo shows the entry typed into.
    const TPhoneBookEntry *m_shownAfter = nullptr;
};
