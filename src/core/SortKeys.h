#pragma once

#include "core/TPhoneBookEntry.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

// The nineteen sort orders of a phone book and the keys entries are ordered by.
namespace SortKeys {

constexpr int First = 1;
constexpr int Last = 19;
constexpr int LastName = 1;
constexpr int MaxKeyLength = 250;

bool isValid(int sortType);

// The key composed from the entry's fields, before normalisation.
QString composedKey(int sortType, const TPhoneBookEntry &entry);
// The composed key with accents folded (unless the user turned folding off), upper-cased by
// the locale's rules and cut to 250 characters.
QString normalisedKey(int sortType, const TPhoneBookEntry &entry, const QLocale &locale = QLocale());
// First character of the last-name key; only a to z are raised, nothing is folded.
QChar initialOf(const TPhoneBookEntry &entry);

} // namespace SortKeys

// Compares normalised keys by the user's locale collation (case-sensitive).
class SortCollator
{
public:
    explicit SortCollator(const QLocale &locale = QLocale());

    struct Key
    {
        QCollatorSortKey collated;
        QString prefix; // the normalised key's first four characters (letter tabs group by them)
    };
    static constexpr int PrefixLength = 4;

    Key key(int sortType, const TPhoneBookEntry &entry) const;
    int compare(QStringView a, QStringView b) const { return m_collator.compare(a, b); }
    const QLocale &locale() const { return m_locale; }

private:
    QLocale m_locale;
    QCollator m_collator;
};
