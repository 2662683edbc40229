/*
 * Joins last and first names with one blank. For example, "Smith" and "Ann" give "Smith Ann",
 * while an empty last name gives just "Ann".
 */
#include "search/DisplayLine.h"

#include "core/EntryFields.h"

QString displayLine(const TPhoneBookEntry &entry)
{
    const QString last = EntryFields::text(entry, FieldId::LastName);
    const QString first = EntryFields::text(entry, FieldId::FirstName);
    if (last.isEmpty())
        return first;
    if (first.isEmpty())
        return last;
    return last + QLatin1Char(' ') + first;
}
