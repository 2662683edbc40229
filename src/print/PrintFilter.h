#pragma once

#include "core/TPhoneBookEntry.h"

#include <QStringList>
#include <array>

// Which entries take part in a print job, by their twelve flags.
struct PrintFilter
{
    static constexpr int FlagCount = TPhoneBookEntry::UserFlagCount;

    bool enabled = false;
    std::array<bool, FlagCount> checked{}; // DefFlag1 to DefFlag12
    std::array<bool, FlagCount> visible{}; // a flag without a name has no check box

    // Filters on, with the boxes of these flags (1 to 12) checked; flags named as in the book.
    static PrintFilter forFlags(const QList<int> &flags, const QStringList &flagNames);
    // Check boxes exist for the flags whose name is not empty.
    void setFlagNames(const QStringList &flagNames);
    bool anyChecked() const;
    bool admits(const TPhoneBookEntry &entry) const;
};
