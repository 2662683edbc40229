/*
 * Builds the Eudora nickname file from a book. Each entry with a personal e-mail gets an alias
 * line, and a note line when it has any details. An entry with a company e-mail gets the same pair
 * for the company. The helpers strip the characters that would break the quoted nickname or the
 * bracketed note items, and they join address parts with the client's break byte. write walks the
 * book by index and ends the file with a blank line. exportTo first checks that the client's
 * Nickname folder exists, then writes through ExportFile.
 */
#include "exchange/EudoraNicknames.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "exchange/EntryTexts.h"
#include "exchange/FavoritesExport.h"

#include <QDir>

namespace {

constexpr char kAddressBreak = '\x03'; // the client's line separator inside an address

// Copies text and drops each byte that appears in removed, keeping the order of the rest; for
// example without("a,\"b", ",\"") gives "ab".
QByteArray without(QByteArrayView text, QByteArrayView removed)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        if (!removed.contains(c))
            out += c;
    }
    return out;
}

// Trims before removing, so spaces beside a removed leading comma stay; for example "Jean, \"Jo\""
// becomes "Jean Jo". The nickname sits between double quotes on both lines, which is why quotes
// are dropped.
QByteArray nickname(QByteArrayView text)
{
    return without(text.toByteArray().trimmed(), ",\"");
}

// An empty value adds nothing, so no empty tag appears. Otherwise the item is "<tag:value>" with
// CR, LF, < and > removed so it stays one bracketed piece on one line; for example ("fax",
// "555<1>") gives "<fax:5551>".
QByteArray noteItem(QByteArrayView tag, QByteArrayView value)
{
    if (value.isEmpty())
        return {};
    return '<' + tag.toByteArray() + ':' + without(value, "\r\n<>") + '>';
}

// The six field ids of one address, so the personal and the company address share one formatter.
struct AddressFields
{
    FieldId street1, street2, town, province, postalCode, country;
};

QByteArray address(const TPhoneBookEntry &e, const AddressFields &f)
{
    using EntryFields::bytes;
    const FieldId all[] = {f.street1, f.street2, f.town, f.province, f.postalCode, f.country};
    // Only when all six parts are empty is the result empty, which makes noteItem drop the address
    // item. If any one part is filled, the full layout is kept, separators included.
    if (std::all_of(std::begin(all), std::end(all), [&e](FieldId id) { return bytes(e, id).isEmpty(); }))
        return {};
    const char br[] = {kAddressBreak, 0};
    // Lays out street1, break, street2, break, "town, province, postal code", break, country. With
    // only the town "Lyon" and the country "France" this gives break, break, "Lyon, , ", break,
    // "France".
    return EntryTexts::join({bytes(e, f.street1), br, bytes(e, f.street2), br, bytes(e, f.town), ", ",
                             bytes(e, f.province), ", ", bytes(e, f.postalCode), br, bytes(e, f.country)});
}

QByteArray lines(QByteArrayView nick, QByteArrayView mail, const QByteArray &items)
{
    // The alias line is always written. The note line follows only when there are items; for
    // example nick "Ann Lee" and mail "a@b" give: alias "Ann Lee" a@b, then CRLF.
    QByteArray out = EntryTexts::join({"alias \"", nick, "\" ", mail, ",\r\n"});
    if (!items.isEmpty())
        out += EntryTexts::join({"note \"", nick, "\" ", items, "\r\n"});
    return out;
}

} // namespace

namespace EudoraNicknames {

QByteArray personalLines(const TPhoneBookEntry &e)
{
    using EntryFields::bytes;
    const QByteArrayView mail = bytes(e, FieldId::EMail);
    // displayName of a nameless entry is a single space, which nickname trims to empty, so the
    // fallback below then runs.
    QByteArray nick = nickname(EntryTexts::displayName(e));
    if (nick.isEmpty()) // nameless: the address is the only handle the user has
        nick = nickname(mail);

    QByteArray items = noteItem("fax", bytes(e, FieldId::Fax)) + noteItem("phone", bytes(e, FieldId::Phone1)) +
                       noteItem("address", address(e, {FieldId::Street1, FieldId::Street2, FieldId::Town,
                                                       FieldId::Province, FieldId::PostalCode, FieldId::Country}));
    // displayName is never empty because of its space, so the name item is added only when at
    // least one name part is set.
    if (!bytes(e, FieldId::FirstName).isEmpty() || !bytes(e, FieldId::LastName).isEmpty())
        items += noteItem("name", EntryTexts::displayName(e));
    QByteArray comment = bytes(e, FieldId::Comment).toByteArray();
    // The comment is appended as it is, without a tag, after each CR and each LF becomes the break
    // byte; a CRLF therefore becomes two breaks.
    items += comment.replace('\r', kAddressBreak).replace('\n', kAddressBreak);
    return lines(nick, mail, items);
}

QByteArray businessLines(const TPhoneBookEntry &e)
{
    using EntryFields::bytes;
    // The company name is always in parentheses, even when it is empty ("Ann Lee ()"), and there
    // is no fallback to the address here.
    const QByteArray nick =
        nickname(EntryTexts::join({EntryTexts::displayName(e), " (", bytes(e, FieldId::CieName), ")"}));
    const QByteArray items =
        noteItem("fax", bytes(e, FieldId::CieFax)) + noteItem("phone", bytes(e, FieldId::CiePhone)) +
        noteItem("address", address(e, {FieldId::CieStreet1, FieldId::CieStreet2, FieldId::CieTown,
                                        FieldId::CieProvince, FieldId::CiePostalCode, FieldId::CieCountry})) +
        noteItem("name", bytes(e, FieldId::CieName));
    return lines(nick, bytes(e, FieldId::CieEMail), items);
}

void write(QIODevice &out, const EntryList &book)
{
    // Book positions run from 1 to indexSize inclusive. An entry with both addresses yields two
    // nicknames.
    for (int i = 1; i <= book.indexSize(); ++i) {
        const TPhoneBookEntry &entry = *book.at(i);
        if (!EntryFields::bytes(entry, FieldId::EMail).isEmpty())
            out.write(personalLines(entry));
        if (!EntryFields::bytes(entry, FieldId::CieEMail).isEmpty())
            out.write(businessLines(entry));
    }
    // The closing blank line is written even when no entry had an e-mail.
    out.write("\r\n");
}

// Empty or drive-letter settings such as "C:\Eudora" give ~/Eudora/ and leave location unchanged.
// Otherwise location itself gains the slash, for example "/opt/eudora" becomes "/opt/eudora/", and
// is returned.
QString directory(QString &location)
{
    // A drive-letter path is the other platform's default, which names no folder here.
    const bool driveLetter = location.size() >= 2 && location[1] == QLatin1Char(':') && location[0].isLetter();
    if (location.isEmpty() || driveLetter)
        return QDir::home().filePath(QStringLiteral("Eudora")) + QLatin1Char('/');
    if (!location.endsWith(QLatin1Char('/')))
        location += QLatin1Char('/');
    return location;
}

QString nicknameFilePath(const QString &eudoraDirectory, const QString &folderName)
{
    // The folder name goes through cleanName, so it can neither leave the Nickname folder nor be
    // empty.
    return QDir(eudoraDirectory)
        .filePath(QStringLiteral("Nickname/") + FavoritesExport::cleanName(folderName) + QStringLiteral(".txt"));
}

ExportResult exportTo(const QString &eudoraDirectory, const QString &folderName, const EntryList &book)
{
    // The folder is only checked, never made. When it is missing, nothing is written and the user
    // gets this message.
    if (!QDir(QDir(eudoraDirectory).filePath(QStringLiteral("Nickname"))).exists())
        return ExportResult::failed(QStringLiteral("Unable to find \"Nickname\" path.\r\nMake sure you have Eudora "
                                                   "Pro\r\nand verify this folder exists.\r\n"));
    return ExportFile::write(nicknameFilePath(eudoraDirectory, folderName),
                             [&book](QIODevice &out) { write(out, book); });
}

} // namespace EudoraNicknames
