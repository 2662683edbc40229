/*
 * Builds and applies the flag filter of a print job: with filtering on, an entry takes part only
 * when one of its flags is both visible and checked.
 */
#include "print/PrintFilter.h"

PrintFilter PrintFilter::forFlags(const QList<int> &flags, const QStringList &flagNames)
{
    PrintFilter filter;
    filter.enabled = true;
    filter.setFlagNames(flagNames);
    for (int flag : flags) {
        // Flags outside 1 to 12 are ignored; flag n sets slot n-1.
        if (flag >= 1 && flag <= FlagCount)
            filter.checked[static_cast<size_t>(flag - 1)] = true;
    }
    return filter;
}

void PrintFilter::setFlagNames(const QStringList &flagNames)
{
    for (int i = 0; i < FlagCount; ++i)
        visible[static_cast<size_t>(i)] = !flagNames.value(i).isEmpty();
}

bool PrintFilter::anyChecked() const
{
    for (bool c : checked) {
        if (c)
            return true;
    }
    return false;
}

bool PrintFilter::admits(const TPhoneBookEntry &entry) const
{
    if (!enabled)
        return true;
    for (int i = 0; i < FlagCount; ++i) {
        const auto n = static_cast<size_t>(i);
        // With filtering on and no box checked, no entry is admitted.
        if (visible[n] && checked[n] && entry.flag(i))
            return true;
    }
    return false;
}
