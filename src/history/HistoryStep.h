#pragma once

#include "core/EntryList.h"
#include "history/RecordPatch.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// One undoable command: the changes it made to the open book, in the order it made them, and
// the entry that was current before and after. Undo runs them backwards, redo forwards; each
// leaves the book exactly as it was at that point (entries, chain order, index order).
class HistoryStep
{
public:
    // An entry's record changed; it moved in the index from `before` to `after`.
    struct Patch
    {
        TPhoneBookEntry *entry;
        RecordPatch patch;
        int before;
        int after;
    };
    // Entries left or joined the book. The step holds their nodes while they are out of it.
    struct Entries
    {
        bool removal;
        std::vector<const TPhoneBookEntry *> entries;
        std::unique_ptr<EntryList::Detached> held; // kept small: steps hold many patches
    };
    // The index was built again for `sortTypeAfter`; `before` is the order it had.
    struct Order
    {
        int sortTypeBefore;
        std::vector<TPhoneBookEntry *> before;
        int sortTypeAfter;
    };
    using Op = std::variant<Patch, Entries, Order>;

    explicit HistoryStep(QString text = {}) : m_text(std::move(text)) {}

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_ops.empty(); }
    // False when it only put the index in another order.
    bool changesEntries() const;
    std::vector<Op> &ops() { return m_ops; }
    void setCurrent(const TPhoneBookEntry *before, int beforePosition, const TPhoneBookEntry *after, int afterPosition);

    // Both make the entry current that was current at that point (the one to show).
    void undo(EntryList &book);
    void redo(EntryList &book);
    // Memory it holds, entries taken out of the book included.
    qsizetype bytes() const;

private:
    static void makeCurrent(EntryList &book, const TPhoneBookEntry *entry, int hint);
    static void reattach(EntryList &book, Entries &entries);

    QString m_text;
    std::vector<Op> m_ops;
    const TPhoneBookEntry *m_currentBefore = nullptr;
    const TPhoneBookEntry *m_currentAfter = nullptr;
    int m_positionBefore = 0;
    int m_positionAfter = 0;
};
