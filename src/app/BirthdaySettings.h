#pragma once

#include <QtGlobal>

// The three reminder settings of the program settings, as the birthday check reads them.
struct BirthdaySettings
{
    bool reminder = true;  // BDayReminder
    qint32 daysBefore = 1; // BDayDaysBefore
    bool onTheDay = true;  // BDayToday

    bool operator==(const BirthdaySettings &) const = default;
};
