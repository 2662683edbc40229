#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A short date format as the program keeps it: a pattern in the letters d, m and y (any case,
// "/" standing for the separator) and the date separator character. Phone book headers store
// it as the separator followed by the pattern.
struct DateFormat
{
    QChar separator = QLatin1Char('/');
    QString pattern = QStringLiteral("MM/DD/YYYY");

    // "/MM/DD/YYYY" -> separator '/', pattern "MM/DD/YYYY". An empty text gives the default.
    static DateFormat fromStoredText(QStringView text);
    QString storedText() const { return QString(separator) + pattern; }

    bool operator==(const DateFormat &) const = default;
};

namespace DateText {

// Reads day, month and year in the pattern's order, separated by the separator. Two numbers
// mean the current year; a year of one or two digits is the latest such year not after the
// current one (birthdays are in the past). Surrounding blanks are allowed, nothing else.
std::optional<QDate> parse(QStringView text, const DateFormat &format, QDate today = QDate::currentDate());

// Writes the date by the pattern: d/dd, m/mm, mmm/mmmm (month names), ddd/dddd (day names),
// yy/yyyy; "/" becomes the separator; text in quotes and every other character stay as they are.
QString format(QDate date, const DateFormat &format);
QString format(QDate date, QStringView pattern, QChar separator = QLatin1Char('/'));

// The format every date the user sees and types is in; set once at start-up.
const DateFormat &userFormat();
void setUserFormat(const DateFormat &format);

} // namespace DateText

// Gives days and months two digits and years four: MMMM and MMM become MM, DDDD and DDD
// become DD, and without YYYY the first YYY or YY becomes YYYY; what is replaced is written in
// upper case, the rest of the format stays as it is.
QString NormalizeDateFormat(QStringView format);
