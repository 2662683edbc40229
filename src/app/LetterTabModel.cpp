/*
 * Turns the open book's index into letter tabs and moves the current entry when a tab is chosen.
 * syncGroups copies each position's key prefix, cut to one character or four for the birthday
 * order, into m_groups, and reuses that copy while the book, its structure version, its sort type
 * and its size are unchanged; entryMoved updates the copy in place after one entry moves. build
 * makes the captions from that copy, and selectTabOf, select, next and previous match groups
 * against the captions.
 */
#include "app/LetterTabModel.h"

#include "core/EntryList.h"
#include "core/SortKeys.h"

#include <algorithm>

namespace {

constexpr int kBirthdayPrefix = 4;
constexpr double kWidthFactor = 1.8;

} // namespace

// Only the first four characters count and non-digits are skipped, so "1a2" gives 12; a prefix
// without digits gives 0.
int LetterTabModel::birthdayGroup(QStringView prefix)
{
    int number = 0;
    for (QChar c : prefix.left(kBirthdayPrefix)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

void LetterTabModel::resetTabs()
{
    m_captions.clear();
    m_selected = -1;
    m_lastSelected = 0;
}

void LetterTabModel::clear()
{
    resetTabs();
    m_groups.clear();
    m_groupsBook = nullptr;
}

LetterTabModel::GroupKey LetterTabModel::groupKey(const QString &prefix) const
{
    GroupKey key;
    // One character, or four in the birthday order, but never more than the prefix has; an empty
    // prefix gives an empty key.
    key.length =
        static_cast<quint8>(std::min<qsizetype>(prefix.size(), m_sortType == BirthdaySort ? kBirthdayPrefix : 1));
    for (qsizetype i = 0; i < key.length; ++i)
        key.chars[static_cast<size_t>(i)] = prefix[i].unicode();
    return key;
}

void LetterTabModel::syncGroups(const EntryList &book)
{
    m_sortType = book.sortType();
    // The copy is kept only when the book, its structure version, its sort type and its index size
    // all match the last copy.
    if (m_groupsBook == &book && m_groupsVersion == book.structureVersion() && m_groupsSortType == m_sortType &&
        static_cast<int>(m_groups.size()) == book.indexSize())
        return;
    const int size = book.indexSize();
    m_groups.clear();
    m_groups.reserve(static_cast<size_t>(size));
    for (int position = 1; position <= size; ++position)
        m_groups.push_back(groupKey(book.keyPrefix(position)));
    m_groupsBook = &book;
    m_groupsVersion = book.structureVersion();
    m_groupsSortType = m_sortType;
}

void LetterTabModel::entryMoved(const EntryList &book, int from, quint64 versionBefore)
{
    const int to = book.currentPosition();
    // The update is only valid if the copy matched the book just before the move; otherwise it is
    // left for syncGroups to redo.
    const bool inStep = m_groupsBook == &book && m_groupsVersion == versionBefore &&
                        m_groupsSortType == book.sortType() && static_cast<int>(m_groups.size()) == book.indexSize();
    if (!inStep || from < 1 || to < 1 || from > book.indexSize() || to > book.indexSize())
        return; // the next build copies everything again
    m_sortType = book.sortType();
    // Only the entries between the old and the new place shift by one.
    const auto oldPlace = m_groups.begin() + (from - 1);
    const auto newPlace = m_groups.begin() + (to - 1);
    // Moving from 2 to 5 shifts the keys at 3 to 5 back to 2 to 4 and puts the moved key at 5.
    if (from < to)
        std::rotate(oldPlace, oldPlace + 1, newPlace + 1);
    else if (to < from)
        std::rotate(newPlace, oldPlace, oldPlace + 1);
    *newPlace = groupKey(book.keyPrefix(to));
    m_groupsVersion = book.structureVersion();
}

void LetterTabModel::build(const EntryList &book)
{
    resetTabs();
    syncGroups(book);
    // "None" always comes first; previous starts at 0, so entries of group 0 add no caption of
    // their own.
    if (m_sortType == BirthdaySort) {
        m_captions << NoneCaption;
        int previous = 0;
        for (const GroupKey &key : m_groups) {
            const int group = birthdayGroup(key.view());
            if (group != previous)
                m_captions << key.view().toString();
            previous = group;
        }
    } else {
        QStringView previous;
        bool first = true;
        for (const GroupKey &key : m_groups) {
            // A caption is added whenever a key differs from the one before it, so groups are only
            // merged when they are adjacent in the index.
            if (first || key.view() != previous)
                m_captions << key.view().toString();
            previous = key.view();
            first = false;
        }
    }
    m_selected = m_captions.isEmpty() ? -1 : 0;
    m_lastSelected = 0;
}

QStringList LetterTabModel::measuredCaptions() const
{
    if (m_sortType == BirthdaySort && !m_captions.isEmpty())
        return m_captions.mid(1);
    return m_captions;
}

int LetterTabModel::tabWidth(int widestCaptionWidth)
{
    // A widest caption of 10 gives 18; one of 5 gives 9, raised to 15.
    return std::max(MinTabWidth, static_cast<int>(widestCaptionWidth * kWidthFactor));
}

bool LetterTabModel::matches(const GroupKey &key, int tab) const
{
    // In the birthday order, tab 0 ("None") takes every key whose digits make 0; every other tab
    // needs the key's text to equal its caption exactly.
    if (m_sortType == BirthdaySort && tab == 0)
        return birthdayGroup(key.view()) == 0;
    return key.view() == m_captions[tab];
}

LetterTabModel::Lookup LetterTabModel::selectTabOf(const EntryList &book, int position)
{
    build(book);
    if (!SortKeys::isValid(book.sortType()))
        return Lookup::UnsupportedSort;
    if (position < 1 || position > static_cast<int>(m_groups.size()))
        return Lookup::NoTab;
    const GroupKey &key = m_groups[static_cast<size_t>(position - 1)];
    // The first matching tab is taken.
    for (int tab = 0; tab < count(); ++tab) {
        if (matches(key, tab)) {
            m_selected = m_lastSelected = tab;
            return Lookup::Found;
        }
    }
    return Lookup::NoTab;
}

bool LetterTabModel::select(EntryList &book, int tab)
{
    if (tab < 0 || tab >= count())
        return false;
    syncGroups(book);
    const int size = static_cast<int>(m_groups.size());
    for (int position = 1; position <= size; ++position) {
        if (matches(m_groups[static_cast<size_t>(position - 1)], tab)) {
            book.setCurrentPosition(position);
            m_selected = m_lastSelected = tab;
            return true;
        }
    }
    // Nothing of that group is left: the current entry and the tab stay as they were.
    m_selected = m_lastSelected;
    return false;
}

bool LetterTabModel::next(EntryList &book)
{
    // No tab is selected when m_selected is -1, so that case returns false.
    if (m_selected < 0 || m_selected + 1 >= count())
        return false;
    return select(book, m_selected + 1);
}

bool LetterTabModel::previous(EntryList &book)
{
    if (m_selected <= 0)
        return false;
    return select(book, m_selected - 1);
}
