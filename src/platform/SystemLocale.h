#pragma once

#include "support/DateFormat.h"

#include <QString>

// The user's short date format, taken from the desktop's locale once at start-up.
namespace SystemLocale {

// Overrides the locale's format verbatim, in the stored form: separator first ("/MM/DD/YYYY").
inline const char *const DateFormatVariable = "TELVANE_DATE_FORMAT";

// A Qt date pattern (letters d, M, y) as the program keeps it: the day, month and year fields
// in the locale's order, joined by the separator, which is the first character that is not a
// letter, a blank or an invisible mark ('/' when there is none). Quoted words and weekday names
// are dropped, the letters become D, M and Y (a lone y is a full year), and the pattern is
// normalised to two-digit days and months and four-digit years.
DateFormat fromQtPattern(QStringView qtPattern);

// The override when it is not empty, else the converted locale pattern.
DateFormat shortDateFormat(const QString &overrideText, QStringView qtPattern);

// From the environment and QLocale::system().
DateFormat shortDateFormat();

// Makes it the format every date is shown and read in.
void applyShortDateFormat();

} // namespace SystemLocale
