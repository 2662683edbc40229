#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class EntryList;

// The letter tabs of the open book: one tab per group of its current sort order, the
// selected tab and the last one selected. Groups come from the cached key prefixes of the
// index, copied once into a compact array that an edit updates in place, so that rebuilding
// the tabs on every keystroke stays a short sequential scan even for a large book.
class LetterTabModel
{
public:
    static inline const QString NoneCaption = QStringLiteral("None");
    static constexpr int BirthdaySort = 11;
    static constexpr int MinTabWidth = 15;

    // Rebuilds the tabs for the book's sort order, selects the first and remembers it.
    void build(const EntryList &book);
    // No tabs; forgets the book.
    void clear();

    const QStringList &captions() const { return m_captions; }
    int count() const { return static_cast<int>(m_captions.size()); }
    // -1 when there are no tabs.
    int selected() const { return m_selected; }
    int lastSelected() const { return m_lastSelected; }
    // Captions whose width sets the tabs' width: all but "None".
    QStringList measuredCaptions() const;
    // The widest measured caption times 1.8, at least 15.
    static int tabWidth(int widestCaptionWidth);

    enum class Lookup
    {
        Found,
        NoTab,
        UnsupportedSort
    };
    // Rebuilds the tabs, then selects the tab the entry at `position` belongs to.
    Lookup selectTabOf(const EntryList &book, int position);

    // The user chose `tab`: the first entry of its group becomes current. When no entry matches,
    // the current entry and the previously selected tab stay. Returns whether an entry matched.
    bool select(EntryList &book, int tab);
    // Neither wraps; false when there is no tab to move to or its group has no entry.
    bool next(EntryList &book);
    bool previous(EntryList &book);

    // After the book re-inserted its current entry, which stood at `from` while the book's
    // structure version was `versionBefore`: moves that entry's group in the compact array.
    void entryMoved(const EntryList &book, int from, quint64 versionBefore);

    // The number formed by the digits of a birthday prefix; 0 puts an entry under "None".
    static int birthdayGroup(QStringView prefix);

private:
    // The part of an entry's key prefix the tabs look at: one character, four for birthdays.
    struct GroupKey
    {
        std::array<char16_t, 4> chars{};
        quint8 length = 0;
        QStringView view() const { return QStringView(chars.data(), length); }
    };

    void resetTabs();
    GroupKey groupKey(const QString &prefix) const;
    // Copies the groups of every position unless the copy is still that of the book's index.
    void syncGroups(const EntryList &book);
    bool matches(const GroupKey &key, int tab) const;

    std::vector<GroupKey> m_groups;
    const EntryList *m_groupsBook = nullptr;
    quint64 m_groupsVersion = 0;
    int m_groupsSortType = 0;
    QStringList m_captions;
    int m_sortType = 0;
    int m_selected = -1;
    int m_lastSelected = 0;
};
