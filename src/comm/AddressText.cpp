/*
 * Builds the text of an entry's personal or business postal address, as lines joined by CR LF.
 */
#include "comm/AddressText.h"

#include "core/EntryFields.h"

#include <QStringList>

namespace AddressText {

QString of(const TPhoneBookEntry &entry, Kind kind, bool lastNameFirst, int addressFormat)
{
    const auto f = [&entry](FieldId id) { return EntryFields::text(entry, id); };
    const QString blank = QStringLiteral(" ");
    QStringList lines;
    // Only the street lines are dropped when empty. The name line, the town line and the country
    // are always added, so a blank entry still gives three lines.
    const auto addIfPresent = [&lines](const QString &line) {
        if (!line.isEmpty())
            lines.append(line);
    };
    if (kind == Kind::Personal) {
        lines.append(lastNameFirst ? f(FieldId::LastName) + blank + f(FieldId::FirstName)
                                   : f(FieldId::FirstName) + blank + f(FieldId::LastName));
        addIfPresent(f(FieldId::Street1));
        addIfPresent(f(FieldId::Street2));
        // With format 1 this reads "Town, Province Code"; otherwise it reads "Code Town Province".
        lines.append(addressFormat == 1
                         ? f(FieldId::Town) + QStringLiteral(", ") + f(FieldId::Province) + blank +
                               f(FieldId::PostalCode)
                         : f(FieldId::PostalCode) + blank + f(FieldId::Town) + blank + f(FieldId::Province));
        lines.append(f(FieldId::Country));
    } else {
        lines.append(f(FieldId::CieName));
        addIfPresent(f(FieldId::CieStreet1));
        addIfPresent(f(FieldId::CieStreet2));
        // The business format-1 line has no comma: "Town Province Code".
        lines.append(addressFormat == 1
                         ? f(FieldId::CieTown) + blank + f(FieldId::CieProvince) + blank + f(FieldId::CiePostalCode)
                         : f(FieldId::CiePostalCode) + blank + f(FieldId::CieTown) + blank + f(FieldId::CieProvince));
        lines.append(f(FieldId::CieCountry));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace AddressText
