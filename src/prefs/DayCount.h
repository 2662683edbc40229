#pragma once

#include <QDateTime>

// Dates in the preference records: days since 30 December 1899, the fraction being the time
// of day. Before that day the whole part counts back while the fraction still counts forward
// (-1.25 is 29 December 1899, 06:00).
namespace DayCount {

double fromDateTime(const QDateTime &dateTime);
// An invalid QDateTime for a value that is not a finite day count Qt can represent.
QDateTime toDateTime(double days);

} // namespace DayCount
