#pragma once

#include "core/TPhoneBookEntry.h"
#include "support/DateFormat.h"

#include <QByteArray>
#include <QDate>

// Brings the birthday of a loaded entry into the reader's date format. A birthday that does
// not read as a date is never rejected: a repair line naming it goes in front of the comment.
namespace BirthdayConversion {

// The first status panel's text after a repair.
inline const QString PanelText = QStringLiteral("Birthdays modified");

enum class Outcome
{
    Empty,
    Converted,
    Kept,
    Repaired
};
enum class OnFailure
{
    KeepText,
    EmptyIt
};

// "[[ Birthday "<text>" is not a valid date format ]]" and CR LF.
QByteArray repairLine(QByteArrayView birthday);
// Puts the line in front of Comment; the old comment loses its tail when both do not fit.
void prependRepairLine(TPhoneBookEntry &entry, QByteArrayView birthday);

// Reads the birthday in the writer's format and rewrites it in the user's.
Outcome convert(TPhoneBookEntry &entry, const DateFormat &fileFormat, const DateFormat &userFormat, QDate today,
                OnFailure onFailure);
// Keeps a birthday that is a valid date in the user's format as it is.
Outcome validate(TPhoneBookEntry &entry, const DateFormat &userFormat, QDate today);

} // namespace BirthdayConversion
