/*
 * Builds readable texts from an entry's single-byte fields: a display name, sentences from the
 * town, province and country fields and their Cie counterparts, a filter keeping ASCII letters and
 * digits, and a test for a web address.
 */
#include "exchange/EntryTexts.h"

#include "core/EntryFields.h"

namespace {

QByteArray place(QByteArrayView lead, QByteArrayView town, QByteArrayView province, QByteArrayView country)
{
    // Without a town there is no sentence, whatever the province and country hold. Town Lyon and
    // country France with no province give "Lives in Lyon (France)."
    if (town.isEmpty())
        return {};
    QByteArray text = lead.toByteArray();
    text += town;
    if (!province.isEmpty() && !country.isEmpty())
        text += " (" + province.toByteArray() + ", " + country.toByteArray() + ").";
    else if (!province.isEmpty())
        text += " (" + province.toByteArray() + ").";
    else if (!country.isEmpty())
        text += " (" + country.toByteArray() + ").";
    else
        text += '.';
    return text;
}

} // namespace

namespace EntryTexts {

QByteArray join(std::initializer_list<QByteArrayView> pieces)
{
    QByteArray out;
    for (QByteArrayView piece : pieces)
        out += piece;
    return out;
}

QByteArray displayName(const TPhoneBookEntry &entry)
{
    QByteArray name = EntryFields::bytes(entry, FieldId::FirstName).toByteArray();
    // The space is always added, so an entry with only a last name starts with a space.
    name += ' ';
    name += EntryFields::bytes(entry, FieldId::LastName);
    return name;
}

QByteArray residence(const TPhoneBookEntry &entry)
{
    using namespace EntryFields;
    return place("Lives in ", bytes(entry, FieldId::Town), bytes(entry, FieldId::Province),
                 bytes(entry, FieldId::Country));
}

QByteArray establishment(const TPhoneBookEntry &entry)
{
    using namespace EntryFields;
    return place("Established in ", bytes(entry, FieldId::CieTown), bytes(entry, FieldId::CieProvince),
                 bytes(entry, FieldId::CieCountry));
}

QByteArray lettersAndDigits(QByteArrayView text)
{
    QByteArray out;
    // Every other byte, accented letters included, is dropped.
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

bool isWebSite(QByteArrayView address)
{
    return !address.isEmpty() && address.toByteArray().toLower() != "http://";
}

} // namespace EntryTexts
