#include "prefs/TBookPreferences.h"

#include "prefs/DayCount.h"

#include <cstring>

namespace {

const char *const DefaultFlagNames[] = {"Friend", "Family", "Contact", "Work", "Relation", "School"};

} // namespace

TBookPreferences TBookPreferences::defaults(const QDateTime &now)
{
    TBookPreferences p;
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
    if (flag < 1 || flag > TPhoneBookEntry::UserFlagCount)
        return {};
    return FlagNames[flag - 1].text();
}
