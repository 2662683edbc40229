/*
 * Holds the fixed table of the 33 export columns and gives each column's value for an entry. Every
 * column carries its CSV, text and sheet headers, its field and its text width. The value comes
 * from an EntryFields lookup, except for the Sex column, which reads entry.Sex through sexWord.
 */
#include "exchange/ExportColumns.h"

#include <array>

namespace {

// COLUMN builds a field column with three separate headers; SAME uses one header for all three
// exports.
#define COLUMN(csv, text, sheet, field, width)                                                                         \
    ExportColumn                                                                                                       \
    {                                                                                                                  \
        csv, text, sheet, FieldId::field, false, width                                                                 \
    }
#define SAME(header, field, width) COLUMN(header, header, header, field, width)

// The array order is the output order of every tabular export. Adding a column means raising the
// size; with fewer initializers, the remaining elements would be zeroed, with null headers.
const std::array<ExportColumn, 33> kColumns = {
    SAME("Last Name", LastName, 80),
    SAME("First Name", FirstName, 80),
    SAME("Street1", Street1, 70),
    SAME("Street2", Street2, 70),
    SAME("Town", Town, 40),
    SAME("Province", Province, 40),
    SAME("Postal Code", PostalCode, 25),
    SAME("Country", Country, 40),
    COLUMN("Pers Phone 1", "Pers.Phone #1", "Pers.Phone #1", Phone1, 50),
    COLUMN("Pers Phone 2", "Pers.Phone #2", "Pers.Phone #2", Phone2, 50),
    SAME("Fax", Fax, 50),
    SAME("Work", WorkPhone, 50),
    SAME("Cellular", Cellular, 50),
    SAME("Pager", Pager, 50),
    SAME("E-Mail", EMail, 100),
    SAME("Web site", WebSite, 100),
    SAME("Birthday", Birthday, 20),
    SAME("Comment", Comment, 2048),
    SAME("Title", Title, 80),
    ExportColumn{"Sex", "Sex", "Sex", FieldId::LastName, true, 6},
    SAME("Profession", Profession, 80),
    SAME("Company Name", CieName, 80),
    SAME("Company Street1", CieStreet1, 70),
    SAME("Company Street2", CieStreet2, 70),
    SAME("Company Town", CieTown, 40),
    SAME("Company Province", CieProvince, 40),
    COLUMN("Company Postal Code", "Cmpy P. Code", "Company Postal Code", CiePostalCode, 25),
    SAME("Company Country", CieCountry, 40),
    SAME("Company Phone", CiePhone, 50),
    SAME("Company Fax", CieFax, 50),
    SAME("Company E-Mail", CieEMail, 100),
    SAME("Company Web Site", CieWebSite, 100),
    SAME("Company Comment", CieComment, 2048),
};

#undef SAME
#undef COLUMN

} // namespace

namespace ExportColumns {

// A span over the static table, valid for the whole run.
std::span<const ExportColumn> all()
{
    return kColumns;
}

// Any value other than 1 or 2, including 0 and negatives, gives "n/a".
QByteArrayView sexWord(std::int32_t sex)
{
    switch (sex) {
    case 1:
        return "Male";
    case 2:
        return "Female";
    default:
        return "n/a";
    }
}

QByteArrayView bytes(const TPhoneBookEntry &entry, const ExportColumn &column)
{
    // Checked first because the Sex column's field holds only a placeholder.
    if (column.isSex)
        return sexWord(entry.Sex);
    return EntryFields::bytes(entry, column.field);
}

} // namespace ExportColumns
