/*
 * Composes the text the printed books show for an entry: the name line, the four address rows, and
 * the placeholders shown in blocks without an entry.
 */
#include "print/layouts/EntryText.h"

namespace {

// Joins count underscores with blanks and leaves no blank at the end: 3 gives "_ _ _" and 0 an
// empty string.
QString spacedUnderscores(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("_");
    return parts.join(QLatin1Char(' '));
}

} // namespace

namespace EntryText {

QString cellPlaceholder()
{
    return QStringLiteral("_ ").repeated(17);
}

QString birthdayPlaceholder()
{
    return QStringLiteral("_ _ / _ _ / _ _ _ _");
}

QString commentPlaceholder()
{
    QStringList lines;
    for (int i = 0; i < 6; ++i)
        lines << spacedUnderscores(38);
    return lines.join(QLatin1String("\r\n"));
}

QString bookName(const TPhoneBookEntry &entry, bool lastNameFirst)
{
    const QString last = entry.LastName.text();
    const QString first = entry.FirstName.text();
    QString name;
    if (last.isEmpty())
        name = first;
    else if (first.isEmpty())
        name = last;
    else
        name = lastNameFirst ? last + QLatin1String(", ") + first : first + QLatin1Char(' ') + last;
    if (!entry.Title.isEmpty())
        name += QLatin1String("   (") + entry.Title.text() + QLatin1Char(')');
    return name;
}

// Town and province are joined with ", " only when both are set, and an empty place yields the
// postal code alone. With format 1, town "T", province "P" and code "C" give "T, P C"; any other
// format gives "C T, P".
QString townLine(const QString &town, const QString &province, const QString &postalCode, int addressFormat)
{
    QString place;
    if (!town.isEmpty() && !province.isEmpty())
        place = town + QLatin1String(", ") + province;
    else
        place = town.isEmpty() ? province : town;
    if (place.isEmpty())
        return postalCode;
    return addressFormat == 1 ? place + QLatin1Char(' ') + postalCode : postalCode + QLatin1Char(' ') + place;
}

// The town line is row 3. Empty streets or an empty country stay as empty rows, so the address
// always fills four rows.
QStringList bookAddress(const TPhoneBookEntry &entry, int addressFormat)
{
    return {entry.Street1.text(), entry.Street2.text(),
            townLine(entry.Town.text(), entry.Province.text(), entry.PostalCode.text(), addressFormat),
            entry.Country.text()};
}

QString joinedPair(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QLatin1String(", ") + b;
}

QStringList companyAddress(const TPhoneBookEntry &entry)
{
    return {entry.CieStreet1.text(), entry.CieStreet2.text(),
            joinedPair(entry.CieTown.text(), entry.CieProvince.text()),
            joinedPair(entry.CiePostalCode.text(), entry.CieCountry.text())};
}

} // namespace EntryText
