#include "prefs/DayCount.h"

#include <cmath>

namespace {

const QDate Epoch(1899, 12, 30);
constexpr double MsecsPerDay = 86400000.0;
// Beyond the years the dialogs can show; keeps the arithmetic below exact and in range.
constexpr double MaxDays = 3000000.0;

} // namespace

namespace DayCount {

double fromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const double whole = static_cast<double>(Epoch.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / MsecsPerDay;
    return whole >= 0 ? whole + fraction : whole - fraction;
}

QDateTime toDateTime(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > MaxDays)
        return {};
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    int msecs = static_cast<int>(std::llround(fraction * MsecsPerDay));
    qint64 dayOffset = static_cast<qint64>(whole);
    if (msecs >= static_cast<int>(MsecsPerDay)) { // rounded up to the next midnight
        msecs = 0;
        ++dayOffset;
    }
    return QDateTime(Epoch.addDays(dayOffset), QTime::fromMSecsSinceStartOfDay(msecs));
}

} // namespace DayCount
