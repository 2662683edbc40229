/*
 * Helpers on the packed on-disk record. They build an all-zero blank entry, clear the flags after
 * the user ones, format the display name and the sex label, and copy an entry with its Reserved
 * bytes zeroed.
 */
#include "core/TPhoneBookEntry.h"

#include <cstring>

TPhoneBookEntry TPhoneBookEntry::blank()
{
    TPhoneBookEntry e;
    std::memset(&e, 0, sizeof e);
    return e;
}

void TPhoneBookEntry::clearTransientFlags()
{
    // Clears indices 12 to 14, the flags after the twelve user flags, which include the birthday
    // announcement mark.
    for (int i = UserFlagCount; i < FlagBlockSize; ++i)
        Flags[i] = 0;
}

QString TPhoneBookEntry::displayName() const
{
    return (FirstName.text() + QLatin1Char(' ') + LastName.text()).left(MaxDisplayName);
}

QString TPhoneBookEntry::sexText(std::int32_t sex)
{
    switch (sex) {
    case 1:
        return QStringLiteral("Male");
    case 2:
        return QStringLiteral("Female");
    default:
        return QStringLiteral("Not applicable");
    }
}

TPhoneBookEntry TPhoneBookEntry::copyWithoutReserved() const
{
    TPhoneBookEntry copy = *this;
    // Zeroing the whole field clears the length byte too, so the copy's Reserved reads as empty.
    std::memset(&copy.Reserved, 0, sizeof copy.Reserved);
    return copy;
}
