/*
 * Builds a new book's default preferences and looks after the record's dates and letter sets. The
 * dates go through DayCount, flagName reads the flag slots numbered from 1, and noteModifiedLetter
 * adds an edited entry's initial to each print style's letter set.
 */
#include "prefs/TBookPreferences.h"

#include "core/SortKeys.h"
#include "prefs/DayCount.h"
#include "support/AccentFolding.h"

#include <cstring>

namespace {

// Only the first six flag slots get names; the rest stay empty from the memset, so their check
// boxes read "Undefined".
const char *const DefaultFlagNames[] = {"Friend", "Family", "Contact", "Work", "Relation", "School"};

// ModifiedLetters slots 1 to 6 belong to the six print styles.
constexpr int kFirstPrintStyle = 1;
constexpr int kLastPrintStyle = 6;

} // namespace

TBookPreferences TBookPreferences::defaults(const QDateTime &now)
{
    TBookPreferences p;
    // Zeroing the whole record first leaves the padding, the spare bytes and every slot not set
    // below at zero.
    std::memset(&p, 0, sizeof p);
    p.Version.setBytes("2.85");
    p.setCreationDate(now);
    p.setLastModified(now);

    p.DefaultEntry = TPhoneBookEntry::blank();
    p.DefaultEntry.WebSite[0].setBytes("http://");
    p.DefaultEntry.CieWebSite[0].setBytes("http://");
    p.DefaultEntry.Sex = 3;

    p.PhoneBookTitle.setBytes("Quenz Telvane Pro 97");
    int i = 0;
    for (const char *name : DefaultFlagNames)
        p.FlagNames[i++].setBytes(name);
    for (int line = 0; line < AddressLines; ++line) {
        p.PersAddress[line].setBytes(QByteArray("Your address line ") + QByteArray::number(line + 1) + " of 8");
        p.BusAddress[line].setBytes(QByteArray("Your bus. address line ") + QByteArray::number(line + 1) + " of 8");
    }
    return p;
}

QDateTime TBookPreferences::creationDate() const
{
    return DayCount::toDateTime(CreationDate);
}

QDateTime TBookPreferences::lastModified() const
{
    return DayCount::toDateTime(LastModified);
}

void TBookPreferences::setCreationDate(const QDateTime &when)
{
    CreationDate = DayCount::fromDateTime(when);
}

void TBookPreferences::setLastModified(const QDateTime &when)
{
    LastModified = DayCount::fromDateTime(when);
}

QString TBookPreferences::flagName(int flag) const
{
    // Numbers outside 1 to UserFlagCount give the empty name, even though FlagNames has 15 slots.
    if (flag < 1 || flag > TPhoneBookEntry::UserFlagCount)
        return {};
    return FlagNames[flag - 1].text();
}

void TBookPreferences::noteModifiedLetter(const TPhoneBookEntry &entry)
{
    // Only a to z are raised; any other folded initial is stored as it is.
    QChar initial = FoldAccent(SortKeys::initialOf(entry));
    if (initial >= QLatin1Char('a') && initial <= QLatin1Char('z'))
        initial = initial.toUpper();
    const QByteArray letter = Ansi::fromQString(QString(initial));
    for (int style = kFirstPrintStyle; style <= kLastPrintStyle; ++style) {
        auto &letters = ModifiedLetters[style];
        const QByteArrayView present = letters.bytes();
        // A letter already in the set is skipped, so each set holds each letter once.
        if (std::memchr(present.data(), letter.front(), static_cast<size_t>(present.size())))
            continue;
        // A set already at its capacity takes no more letters.
        if (letters.length() < letters.Capacity)
            letters.setBytes(present.toByteArray() + letter);
    }
}
