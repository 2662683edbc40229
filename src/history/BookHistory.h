#pragma once

#include "history/BookChange.h"
#include "history/HistoryStep.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>

class EntryList;

// Undo and redo for the open book: a bounded list of steps (oldest dropped first, by count and
// by memory) and the saved ("clean") point, which the modified flag follows. Typing is recorded
// per field visit: the first change in a control opens a visit, leaving the control (or any
// other command) closes it as one step.
class BookHistory
{
public:
    static constexpr int DefaultStepLimit = 1000;
    static constexpr qsizetype DefaultByteLimit = qsizetype(32) * 1024 * 1024;

    explicit BookHistory(EntryList &book);
    ~BookHistory();
    BookHistory(const BookHistory &) = delete;
    BookHistory &operator=(const BookHistory &) = delete;

    void setLimits(int steps, qsizetype bytes);
    // Told after every change of what can be undone or redone.
    void setChangedNotice(std::function<void()> notice) { m_notice = std::move(notice); }

    // Forgets every step. The book as it stands is the saved state unless it is modified.
    void clear();

    // Starts recording a command; closes an open field visit first.
    BookChange begin(const QString &text);

    // Before the editor writes into `entry` for `control`: opens a visit unless one is open for
    // the same entry and control (another one is closed first).
    void beginEdit(TPhoneBookEntry &entry, const void *control);
    // Closes the open visit; a visit that changed something becomes one step.
    void endEdit();

    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    // Each returns whether a step was undone or redone; the book's current entry is then the one
    // the step concerned.
    bool undo();
    bool redo();

    // Whether the step undone or redone last changed entries (not only their order).
    bool lastStepChangedEntries() const { return m_lastChangedEntries; }

    // The book as it stands was saved.
    void markClean();
    // Whether the entries are as saved: only steps that merely reorder lie between.
    bool isClean() const;

    int count() const { return static_cast<int>(m_steps.size()); }
    int undoCount() const { return m_index; }
    qsizetype bytes() const;

private:
    friend class BookChange;
    struct Stored
    {
        HistoryStep step;
        qsizetype bytes;
        bool changesEntries; // false for a sort, which the file does not keep
    };
    bool onlyReorders(int from, int to) const;

    void commit(BookChange &change);
    bool visitChanged() const;
    // Changes to the book that no step recorded (a new password, a load-time repair): the saved
    // state cannot be reached by undo any more. A book freed in the meantime empties the history.
    void noticeUnrecorded();
    void followModified();
    void trim();
    void notify();

    EntryList &m_book;
    std::deque<Stored> m_steps;
    int m_index = 0;      // steps applied
    int m_cleanIndex = 0; // -1: no state the history can reach is the saved one
    quint64 m_seenChanges = 0;
    quint64 m_generation = 0;
    int m_stepLimit = DefaultStepLimit;
    qsizetype m_byteLimit = DefaultByteLimit;
    std::unique_ptr<BookChange> m_visit;
    const void *m_visitControl = nullptr;
    std::function<void()> m_notice;
    bool m_lastChangedEntries = false;
};
