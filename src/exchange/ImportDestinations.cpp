/*
 * Maps imported columns to entry fields. It holds the 33 destinations in index order (0 ignores
 * the column, 1 to 32 name fields) and a table of other programs' headings. It resolves a user's
 * index or field name, or a file's column heading, to a destination index. fromHeading compares
 * headings after simplified() has reduced them to lower-case letters and digits. It tries the
 * destination captions and record names, then our export headers, then the aliases, and the first
 * match wins.
 */
#include "exchange/ImportDestinations.h"

#include "exchange/ExportColumns.h"

#include <array>

namespace {

// DEST builds a destination bound to a field.
#define DEST(index, caption, field)                                                                                    \
    ImportDestination                                                                                                  \
    {                                                                                                                  \
        index, caption, FieldId::field                                                                                 \
    }

// Each index equals its position in the array. Unlike the export columns, the postal code comes
// before the province here.
const std::array<ImportDestination, ImportDestinations::Count> kDestinations = {
    ImportDestination{0, "Ignore this field", std::nullopt},
    DEST(1, "Last Name", LastName),
    DEST(2, "First Name", FirstName),
    DEST(3, "Street Line 1", Street1),
    DEST(4, "Street Line 2", Street2),
    DEST(5, "Town", Town),
    DEST(6, "PostalCode", PostalCode),
    DEST(7, "Prov/State", Province),
    DEST(8, "Country", Country),
    DEST(9, "Pers.Phone #1", Phone1),
    DEST(10, "Pers.Phone #2", Phone2),
    DEST(11, "Fax", Fax),
    DEST(12, "Work phone", WorkPhone),
    DEST(13, "Cellullar", Cellular),
    DEST(14, "Pager", Pager),
    DEST(15, "E-Mail", EMail),
    DEST(16, "Web Site", WebSite),
    DEST(17, "Birthday", Birthday),
    DEST(18, "Comments", Comment),
    DEST(19, "Title", Title),
    DEST(20, "Profession", Profession),
    DEST(21, "Company Name", CieName),
    DEST(22, "Company Street Line 1", CieStreet1),
    DEST(23, "Company Street Line 2", CieStreet2),
    DEST(24, "Company Town", CieTown),
    DEST(25, "Company Post.Code", CiePostalCode),
    DEST(26, "Company Prov/State", CieProvince),
    DEST(27, "Company Country", CieCountry),
    DEST(28, "Company Phone", CiePhone),
    DEST(29, "Company Fax", CieFax),
    DEST(30, "Company E-Mail", CieEMail),
    DEST(31, "Company Web Site", CieWebSite),
    DEST(32, "Company Comments", CieComment),
};

#undef DEST

// Headings of other programs' contact exports, letters and digits only, lower case.
struct Alias
{
    // Already in simplified form, so it is compared with the key as it stands.
    const char *heading;
    FieldId field;
};
// Headings that also match a caption, record name or export header are resolved by those earlier
// passes and never reach this table.
constexpr Alias kAliases[] = {
    {"surname", FieldId::LastName},
    {"familyname", FieldId::LastName},
    {"lastname", FieldId::LastName},
    {"givenname", FieldId::FirstName},
    {"firstname", FieldId::FirstName},
    {"forename", FieldId::FirstName},
    {"street", FieldId::Street1},
    {"homestreet", FieldId::Street1},
    {"homeaddress", FieldId::Street1},
    {"address1street", FieldId::Street1},
    {"homestreet2", FieldId::Street2},
    {"homeaddress2", FieldId::Street2},
    {"address1extendedaddress", FieldId::Street2},
    {"city", FieldId::Town},
    {"homecity", FieldId::Town},
    {"address1city", FieldId::Town},
    {"postcode", FieldId::PostalCode},
    {"zip", FieldId::PostalCode},
    {"zipcode", FieldId::PostalCode},
    {"homepostalcode", FieldId::PostalCode},
    {"homezipcode", FieldId::PostalCode},
    {"address1postalcode", FieldId::PostalCode},
    {"state", FieldId::Province},
    {"province", FieldId::Province},
    {"region", FieldId::Province},
    {"homestate", FieldId::Province},
    {"address1region", FieldId::Province},
    {"homecountry", FieldId::Country},
    {"homecountryregion", FieldId::Country},
    {"address1country", FieldId::Country},
    {"phone", FieldId::Phone1},
    {"homephone", FieldId::Phone1},
    {"telephone", FieldId::Phone1},
    {"phone1value", FieldId::Phone1},
    {"homephone2", FieldId::Phone2},
    {"otherphone", FieldId::Phone2},
    {"phone2value", FieldId::Phone2},
    {"homefax", FieldId::Fax},
    {"faxnumber", FieldId::Fax},
    {"businessphone", FieldId::WorkPhone},
    {"workphone", FieldId::WorkPhone},
    {"mobile", FieldId::Cellular},
    {"mobilephone", FieldId::Cellular},
    {"mobilenumber", FieldId::Cellular},
    {"cellphone", FieldId::Cellular},
    {"cellular", FieldId::Cellular},
    {"pagernumber", FieldId::Pager},
    {"email", FieldId::EMail},
    {"emailaddress", FieldId::EMail},
    {"primaryemail", FieldId::EMail},
    {"email1value", FieldId::EMail},
    {"emailvalue", FieldId::EMail},
    {"webpage", FieldId::WebSite},
    {"website", FieldId::WebSite},
    {"personalwebpage", FieldId::WebSite},
    {"webpage1", FieldId::WebSite},
    {"website1value", FieldId::WebSite},
    {"homepage", FieldId::WebSite},
    {"birthdate", FieldId::Birthday},
    {"dateofbirth", FieldId::Birthday},
    {"notes", FieldId::Comment},
    {"note", FieldId::Comment},
    {"comment", FieldId::Comment},
    {"jobtitle", FieldId::Profession},
    {"organization1title", FieldId::Profession},
    {"company", FieldId::CieName},
    {"organization", FieldId::CieName},
    {"organisation", FieldId::CieName},
    {"organization1name", FieldId::CieName},
    {"businessstreet", FieldId::CieStreet1},
    {"workaddress", FieldId::CieStreet1},
    {"businessstreet2", FieldId::CieStreet2},
    {"workaddress2", FieldId::CieStreet2},
    {"businesscity", FieldId::CieTown},
    {"workcity", FieldId::CieTown},
    {"businesspostalcode", FieldId::CiePostalCode},
    {"workzipcode", FieldId::CiePostalCode},
    {"workpostalcode", FieldId::CiePostalCode},
    {"businessstate", FieldId::CieProvince},
    {"workstate", FieldId::CieProvince},
    {"businesscountry", FieldId::CieCountry},
    {"businesscountryregion", FieldId::CieCountry},
    {"workcountry", FieldId::CieCountry},
    {"companyphone", FieldId::CiePhone},
    {"companymainphone", FieldId::CiePhone},
    {"businessfax", FieldId::CieFax},
    {"workfax", FieldId::CieFax},
    {"businessemail", FieldId::CieEMail},
    {"workemail", FieldId::CieEMail},
    {"businesswebpage", FieldId::CieWebSite},
    {"workwebpage", FieldId::CieWebSite},
    {"webpage2", FieldId::CieWebSite},
};

QString simplified(QStringView heading)
{
    QString out;
    for (QChar c : heading) {
        if (c.isLetterOrNumber())
            out += c.toLower();
    }
    return out;
}

// Returns the first destination bound to field, or Ignore when none is; the Ignore entry's nullopt
// never compares equal.
int destinationOf(FieldId field)
{
    for (const ImportDestination &d : kDestinations) {
        if (d.field == field)
            return d.index;
    }
    return ImportDestinations::Ignore;
}

} // namespace

namespace ImportDestinations {

std::span<const ImportDestination> all()
{
    return kDestinations;
}

std::optional<int> byIndexOrName(QStringView text)
{
    bool number = false;
    const int index = text.toInt(&number);
    if (number)
        return index >= 1 && index < Count ? std::optional<int>(index) : std::nullopt;
    // Text that is not a number is looked up by the record's field name.
    if (const EntryField *field = EntryFields::byName(text))
        return destinationOf(field->id);
    return std::nullopt;
}

int fromHeading(QStringView heading)
{
    const QString key = simplified(heading);
    // A heading without letters or digits, such as "--" or "", is ignored here, so it cannot match
    // anything through an empty key.
    if (key.isEmpty())
        return Ignore;
    for (const ImportDestination &d : kDestinations) {
        if (d.field && (simplified(QString::fromLatin1(d.caption)) == key ||
                        simplified(QString::fromLatin1(EntryFields::field(*d.field).name)) == key))
            return d.index;
    }
    for (const ExportColumn &column : ExportColumns::all()) {
        // The Sex column is skipped because its field is a placeholder, and no alias names sex
        // either, so a "Sex" heading is ignored. The sheet headers need no pass: each one equals
        // the CSV or the text header of its column. For example "Pers Phone 1" gives Phone1, which
        // is destination 9.
        if (!column.isSex && (simplified(QString::fromLatin1(column.csvHeader)) == key ||
                              simplified(QString::fromLatin1(column.textHeader)) == key))
            return destinationOf(column.field);
    }
    for (const Alias &alias : kAliases) {
        if (key == QLatin1StringView(alias.heading))
            return destinationOf(alias.field);
    }
    // An unmatched heading leaves its column ignored.
    return Ignore;
}

} // namespace ImportDestinations
