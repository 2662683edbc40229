/*
 * Checks CSV import end to end. CsvScan::scan turns bytes into a CsvTable,
 * CsvImport::mappingFromHeadings proposes a destination for each column, and CsvImport::finish
 * builds the session's book from the table and the mapping. A mapping holds one destination per
 * column: 0 leaves the column out, and other numbers are field indexes as
 * ImportDestinations::byIndexOrName accepts them. A true fourth argument makes finish skip the
 * heading line. The tests cover two exported contact files, defaults, cutting, sorting and a round
 * trip through DelimitedTextExport.
 */
#include "exchange/CsvImport.h"

#include "ImportFixture.h"
#include "common/EntryBuilder.h"
#include "core/SortKeys.h"
#include "exchange/CsvScan.h"
#include "exchange/DelimitedTextExport.h"
#include "exchange/ImportDestinations.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace {

// position is a 1-based position in the sorted index.
QString field(const EntryList &book, int position, FieldId id)
{
    return EntryFields::text(*book.at(position), id);
}

class CsvImportTest : public ImportFixture
{
};

TEST_F(CsvImportTest, WebmailStyleExportByItsHeadings)
{
    // The golden file decodes as UTF-8, and table.utf8 reports it.
    const CsvTable table = CsvScan::scan(golden(u"contacts-webmail.csv"_s), u',');
    ASSERT_TRUE(table.utf8);
    const std::vector<int> mapping = CsvImport::mappingFromHeadings(table);
    // Given Name, Family Name, Birthday, Notes, E-mail, Phone, Organization name and title, City, Website.
    EXPECT_EQ(mapping, (std::vector<int>{0, 2, 0, 1, 17, 18, 0, 15, 0, 9, 21, 20, 5, 16}));

    // true skips the heading line, leaving the two contacts. changedFields counts the fields whose
    // text had to be altered to be stored.
    const CsvImport::Summary summary = CsvImport::finish(session, table, mapping, true);
    EXPECT_EQ(summary.entries, 2);
    EXPECT_EQ(summary.changedFields, 1); // the company's Ł and ź
    const EntryList &book = session.book();
    ASSERT_EQ(book.indexSize(), 2);
    EXPECT_EQ(field(book, 1, FieldId::LastName), u"Ångström"_s);
    EXPECT_EQ(field(book, 1, FieldId::FirstName), u"Zoë"_s);
    EXPECT_EQ(field(book, 1, FieldId::Comment), u"Met at the fair.\r\nLikes tea, not coffee."_s);
    EXPECT_EQ(field(book, 1, FieldId::Birthday), u"1980-02-29"_s);
    EXPECT_EQ(field(book, 1, FieldId::Phone1), u"+46 70 123 45 67"_s);
    EXPECT_EQ(field(book, 1, FieldId::CieName), u"Lódz Labs"_s);
    EXPECT_EQ(field(book, 1, FieldId::Profession), u"Chemist"_s);
    EXPECT_EQ(field(book, 1, FieldId::Town), u"Göteborg"_s);
    EXPECT_EQ(field(book, 1, FieldId::WebSite), u"https://zoe.example"_s); // not after the default "http://"
    EXPECT_EQ(field(book, 2, FieldId::LastName), u"Stone"_s);
    EXPECT_EQ(field(book, 2, FieldId::EMail), u"bob@example.com"_s);
    EXPECT_EQ(field(book, 2, FieldId::WebSite), u"http://"_s); // nothing imported: the default stays
}

TEST_F(CsvImportTest, DesktopStyleExportInWindows1252)
{
    const CsvTable table = CsvScan::scan(golden(u"contacts-desktop.csv"_s), u',');
    // These bytes are not UTF-8, so they are read as Windows-1252. Every character has a stored
    // form, so no field counts as changed.
    ASSERT_FALSE(table.utf8);
    const CsvImport::Summary summary = CsvImport::finish(session, table, CsvImport::mappingFromHeadings(table), true);
    EXPECT_EQ(summary.entries, 1);
    EXPECT_EQ(summary.changedFields, 0);
    const TPhoneBookEntry &e = *session.book().at(1);
    // Quotes inside fields come through as single quotes, and the comment keeps its comma.
    const std::pair<FieldId, QString> expected[] = {
        {FieldId::FirstName, u"René"_s},
        {FieldId::LastName, u"Lévesque"_s},
        {FieldId::Title, u"Mr."_s},
        {FieldId::CieName, u"Hydro \"Québec\""_s},
        {FieldId::Profession, u"Premier"_s},
        {FieldId::CieStreet1, u"75 boul. René-Lévesque"_s},
        {FieldId::CieTown, u"Montréal"_s},
        {FieldId::CiePostalCode, u"H2Z 1A4"_s},
        {FieldId::WorkPhone, u"514-555-0100"_s},
        {FieldId::CieFax, u"514-555-0199"_s},
        {FieldId::Cellular, u"514-555-0142"_s},
        {FieldId::EMail, u"rene@example.qc"_s},
        {FieldId::Comment, u"Note with \"quotes\", commas"_s},
    };
    for (const auto &[id, text] : expected)
        EXPECT_EQ(EntryFields::text(e, id), text) << EntryFields::field(id).name;
}

TEST_F(CsvImportTest, FinishMakesAnUntitledModifiedBookSortedByLastName)
{
    const CsvTable table = CsvScan::scan("Last,First\r\nZeta,Al\r\nAlpha,Bo\r\n", u',');
    // Without the fourth argument, the heading row Last,First is imported as an entry.
    CsvImport::finish(session, table, {1, 2});
    const EntryList &book = session.book();
    EXPECT_EQ(book.fileName(), u"Untitled"_s);
    EXPECT_TRUE(book.isModified());
    EXPECT_EQ(book.modifiedPanelText(), u"Imported"_s);
    EXPECT_EQ(book.sortType(), SortKeys::LastName);
    // finish records the sort in the settings as well as in the book.
    EXPECT_EQ(settings.record.LastSortType, SortKeys::LastName);
    ASSERT_EQ(book.indexSize(), 3); // without the option, the heading line is an entry too
    EXPECT_EQ(field(book, 1, FieldId::LastName), u"Alpha"_s);
    EXPECT_EQ(field(book, 2, FieldId::LastName), u"Last"_s);
    EXPECT_EQ(field(book, 3, FieldId::LastName), u"Zeta"_s);
}

TEST_F(CsvImportTest, ColumnsMappedToOneFieldAreJoinedAndCut)
{
    const QByteArray fifty(50, 'a');
    const CsvTable table = CsvScan::scan("Mac," + fifty + "," + QByteArray(50, 'b'), u',');
    // All three columns map to field 1, LastName. Their texts join with no separator and are cut
    // to 80 characters: 3 + 50 + 27.
    CsvImport::finish(session, table, {1, 1, 1});
    EXPECT_EQ(field(session.book(), 1, FieldId::LastName), u"Mac"_s + QString(fifty) + QString(27, u'b'));
}

TEST_F(CsvImportTest, EmptyFileGivesOneEntryOfDefaults)
{
    const CsvTable table = CsvScan::scan("", u',');
    // An empty file scans as one empty line, and that line still becomes an entry.
    CsvImport::finish(session, table, {1});
    ASSERT_EQ(session.book().indexSize(), 1);
    const TPhoneBookEntry &e = *session.book().at(1);
    EXPECT_EQ(EntryFields::text(e, FieldId::LastName), QString());
    EXPECT_EQ(EntryFields::text(e, FieldId::WebSite), u"http://"_s);
    EXPECT_EQ(e.Sex, 3);
}

TEST_F(CsvImportTest, ExportedBookImportsBackWithItsTexts)
{
    // Texts full of quotes, commas and an ampersand test the export's quoting against the
    // scanner's.
    EntryList original;
    original.append(entryWith({{FieldId::LastName, u"O\"Neil, \"Jr\""_s},
                               {FieldId::FirstName, u"Anne-Marie"_s},
                               {FieldId::Town, u"Québec"_s},
                               {FieldId::Comment, u"say \"\"hi\"\", ok"_s},
                               {FieldId::CieWebSite, u"http://x.example/?a=1&b=\"2\""_s},
                               {FieldId::CieComment, u"\""_s}}));
    original.append(entryWith({{FieldId::LastName, u"Plain"_s}, {FieldId::Pager, u"\"\""_s}}));
    original.sortBy(SortKeys::LastName);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // true writes the heading line, which mappingFromHeadings then maps back to each field.
    DelimitedTextExport::write(out, original, true);

    const CsvTable table = CsvScan::scan(out.data(), u',');
    CsvImport::finish(session, table, CsvImport::mappingFromHeadings(table), true);
    ASSERT_EQ(session.book().indexSize(), original.indexSize());
    for (int i = 1; i <= original.indexSize(); ++i) {
        for (const EntryField &f : EntryFields::all()) {
            const QString before = EntryFields::text(*original.at(i), f.id);
            EXPECT_EQ(EntryFields::text(*session.book().at(i), f.id),
                      before.isEmpty() && (f.id == FieldId::WebSite || f.id == FieldId::CieWebSite) ? u"http://"_s
                                                                                                    : before)
                << f.name;
        }
    }
}

TEST(ImportDestinationsTest, IndexOrFieldName)
{
    // Indexes 1 to 32 and field names are accepted; 0, 33 and names that are not field names give
    // nullopt.
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"1"), 1);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"32"), 32);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"CieEMail"), 30);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"Profession"), 20);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"0"), std::nullopt);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"33"), std::nullopt);
    EXPECT_EQ(ImportDestinations::byIndexOrName(u"Surname"), std::nullopt);
}

TEST(ImportDestinationsTest, OwnHeadingsMapToTheirFields)
{
    // The export's own heading line, scanned as a one-line table.
    const CsvTable table = CsvScan::scan(DelimitedTextExport::headerLine(), u',');
    // The pairs 7,6 and 26,25 mark export columns whose order differs from the field indexes.
    const std::vector<int> mapping = CsvImport::mappingFromHeadings(table);
    // Export order: ... Town, Province, Postal Code ...; Sex (column 20) has no destination.
    EXPECT_EQ(mapping, (std::vector<int>{1,  2,  3, 4,  5,  7,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                         18, 19, 0, 20, 21, 22, 23, 24, 26, 25, 27, 28, 29, 30, 31, 32}));
}

TEST(ImportDestinationsTest, ADestinationIsProposedOnce)
{
    // E-mail takes 15, so Email Address is left at 0 rather than claiming the same field again.
    // Surname maps to LastName as a heading, although byIndexOrName refuses it.
    const CsvTable table = CsvScan::scan("E-mail,Email Address,Surname", u',');
    EXPECT_EQ(CsvImport::mappingFromHeadings(table), (std::vector<int>{15, 0, 1}));
}

} // namespace
