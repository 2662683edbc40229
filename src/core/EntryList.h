#pragma once

#include "core/SortKeys.h"
#include "core/TPhoneBookEntry.h"

#include <QCollatorSortKey>
#include <QString>
#include <list>
#include <vector>

class UserPrompts;

// The open phone book in memory: every entry once in file order (the chain, which owns the
// entries), an ordered index over them in the current sort order, the current entry with its
// 1-based position, the modified flag and the file name.
class EntryList
{
public:
    using Chain = std::list<TPhoneBookEntry>;

    static constexpr int MaxFileNameLength = 255;
    static inline const QString UntitledName = QStringLiteral("Untitled");

    EntryList();

    // --- the chain, in file order ---------------------------------------------------------
    const Chain &chain() const { return m_chain; }
    int count() const { return static_cast<int>(m_chain.size()); }
    bool isEmpty() const { return m_chain.empty(); }
    // Loaders append; the index is built afterwards.
    TPhoneBookEntry &append(const TPhoneBookEntry &entry);
    // Frees the chain and the index: no current entry, count 0. The modified flag is untouched.
    void clear();
    // Hands the whole chain over, leaving this list empty (merging sets a book aside).
    Chain takeChain();
    // Puts `front` before the present chain (the first book's entries of a merge).
    void prependChain(Chain &&front);

    // --- the ordered index ----------------------------------------------------------------
    int sortType() const { return m_sortType; }
    // Builds the index in the given order, stable on file order; the first entry becomes current.
    void sortBy(int sortType);
    // Entry at a 1-based position of the index.
    TPhoneBookEntry *at(int position);
    const TPhoneBookEntry *at(int position) const;
    int indexSize() const { return static_cast<int>(m_index.size()); }
    // The first four characters of the normalised key the entry at `position` is sorted by.
    QString keyPrefix(int position) const;

    // --- the current entry -----------------------------------------------------------------
    TPhoneBookEntry *current() { return at(m_position); }
    const TPhoneBookEntry *current() const { return at(m_position); }
    // 1-based, 0 when there is no current entry.
    int currentPosition() const { return m_position; }
    void setCurrentPosition(int position);

    // Navigation; each returns whether the current entry changed.
    bool next();
    bool previous();
    bool first();
    bool last();

    // Add: a new entry from the default entry (Reserved empty), written first at the next save.
    TPhoneBookEntry &add(const TPhoneBookEntry &defaultEntry);
    // Duplicate: "Copy of " + last name, cut to 80; nullptr when there is no current entry.
    TPhoneBookEntry *duplicate();
    enum class DeleteResult
    {
        Deleted,
        Declined,
        LastEntryKept,
        NoEntry
    };
    struct Detached;
    // Asks for confirmation; refuses to delete the only entry. With `kept`, the deleted entry is
    // handed over there instead of being freed (so that it can be put back).
    DeleteResult deleteCurrent(UserPrompts &prompts, Detached *kept = nullptr);
    // Removes the entry at `position` without asking, as a command that folds entries together
    // does. The current entry stays current; when it is the one removed, its successor (at the
    // end its predecessor) takes its place. False for a position outside the index.
    bool removeAt(int position);
    // After the current entry was edited: moves it to where its new key belongs.
    void currentEdited();
    // After the entry at `position` was changed in place by a command that keeps entries where
    // they stand (Replace): its cached key and key prefix are made again from its fields, the
    // entry keeps its position, and the structure version changes so that letter tabs built
    // from the old prefixes are rebuilt. Returns false for a position outside the index.
    bool rekeyInPlace(int position);

    // --- taking entries out and putting them back (undo and redo) --------------------------
    // Entries taken out of the chain and the index, with where they stood. The nodes keep their
    // addresses while they are out, so that whatever points at them stays valid.
    struct Detached
    {
        struct Place
        {
            const TPhoneBookEntry *chainSuccessor; // nullptr: the end of the chain
            int indexPosition;                     // 1-based, in the index before the removal
        };
        Chain nodes;               // in chain order
        std::vector<Place> places; // one per node
    };
    // The current position stays, kept within the index.
    Detached detach(const std::vector<const TPhoneBookEntry *> &entries);
    // Puts entries back where detach() took them from: the same chain order and index positions.
    void reattach(Detached &&detached);
    // 1-based position of `entry` in the index, 0 when it is not there; `hint` is tried first.
    int positionOf(const TPhoneBookEntry *entry, int hint = 0) const;
    // Re-keys `entry` and moves it from index position `from` to `to`. When it does not stand at
    // `from` the book is not in the state the caller knew, and it goes where its key belongs.
    // Returns its new position, 0 when it is not in the index.
    int place(TPhoneBookEntry *entry, int from, int to);
    std::vector<TPhoneBookEntry *> order() const;
    // Makes the index the given order of exactly the book's entries; any other list is refused
    // and the index is sorted afresh. The current position stays, kept within the index.
    bool restoreOrder(int sortType, const std::vector<TPhoneBookEntry *> &order);
    // Counts every setModified(), so that a history can tell changes it did not record.
    quint64 changeCount() const { return m_changeCount; }
    // Changes whenever the entries are freed or handed over: pointers into the book die then.
    quint64 generation() const { return m_generation; }

    // --- state shown on the status bar -----------------------------------------------------
    bool isModified() const { return m_modified; }
    // Sets the flag; the first status panel shows `panelText`.
    void setModified(const QString &panelText = QStringLiteral("Modified"));
    void clearModified();
    QString modifiedPanelText() const { return m_modified ? m_modifiedText : QString(); }
    // "Entry 3 of 12", or "No entries".
    QString positionText() const;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &path) { m_fileName = path.left(MaxFileNameLength); }

    // Changes whenever entries are added, removed or reordered, so that a walk over the index
    // that lets other commands run in between can tell that its positions are stale.
    quint64 structureVersion() const { return m_structureVersion; }

    // Re-read after the accent setting or the locale changed.
    void setCollator(const SortCollator &collator) { m_collator = collator; }

private:
    struct IndexNode
    {
        TPhoneBookEntry *entry;
        SortCollator::Key key;
    };

    // Position (0-based) before which a node with this key goes: after every equal key.
    size_t insertionPoint(const SortCollator::Key &key) const;
    int insertIntoIndex(TPhoneBookEntry *entry);
    TPhoneBookEntry &pushFront(const TPhoneBookEntry &entry);

    Chain m_chain;
    std::vector<IndexNode> m_index;
    SortCollator m_collator;
    int m_sortType = SortKeys::LastName;
    int m_position = 0;
    bool m_modified = false;
    QString m_modifiedText;
    QString m_fileName;
    quint64 m_structureVersion = 0;
    quint64 m_changeCount = 0;
    quint64 m_generation = 0;
};
