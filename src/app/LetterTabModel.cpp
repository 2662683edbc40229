#include "app/LetterTabModel.h"

#include "core/EntryList.h"
#include "core/SortKeys.h"

#include <algorithm>

namespace {

constexpr int kBirthdayPrefix = 4;
constexpr double kWidthFactor = 1.8;

} // namespace

int LetterTabModel::birthdayGroup(QStringView prefix)
{
    int number = 0;
    for (QChar c : prefix.left(kBirthdayPrefix)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

void LetterTabModel::clear()
{
    m_captions.clear();
    m_selected = -1;
    m_lastSelected = 0;
}

void LetterTabModel::build(const EntryList &book)
{
    clear();
    m_sortType = book.sortType();
    const int size = book.indexSize();
    if (m_sortType == BirthdaySort) {
        m_captions << NoneCaption;
        int previous = 0;
        for (int position = 1; position <= size; ++position) {
            const QString prefix = book.keyPrefix(position).left(kBirthdayPrefix);
            const int group = birthdayGroup(prefix);
            if (group != previous)
                m_captions << prefix;
            previous = group;
        }
    } else {
        QString previous;
        for (int position = 1; position <= size; ++position) {
            const QString initial = book.keyPrefix(position).left(1);
            if (position == 1 || initial != previous)
                m_captions << initial;
            previous = initial;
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
    return std::max(MinTabWidth, static_cast<int>(widestCaptionWidth * kWidthFactor));
}

bool LetterTabModel::matches(QStringView prefix, int tab) const
{
    if (m_sortType == BirthdaySort) {
        if (tab == 0)
            return birthdayGroup(prefix) == 0;
        return prefix.left(kBirthdayPrefix) == m_captions[tab];
    }
    return prefix.left(1) == m_captions[tab];
}

LetterTabModel::Lookup LetterTabModel::selectTabOf(const EntryList &book, int position)
{
    build(book);
    if (!SortKeys::isValid(book.sortType()))
        return Lookup::UnsupportedSort;
    const QString prefix = book.keyPrefix(position);
    for (int tab = 0; tab < count(); ++tab) {
        if (matches(prefix, tab)) {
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
    const int size = book.indexSize();
    for (int position = 1; position <= size; ++position) {
        if (matches(book.keyPrefix(position), tab)) {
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
