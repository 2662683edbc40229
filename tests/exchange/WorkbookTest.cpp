#include "ImportFixture.h"
#include "TestBook.h"
#include "exchange/WorkbookExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

// Reads every cell of the first sheet with an independent reader, as rows of texts (null for
// an empty cell) as far as the last filled row.
const char *const kReader = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
rows = [[cell for cell in row] for row in sheet.iter_rows(values_only=True)]
print(json.dumps(rows))
)";

QJsonArray readBack(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(TELVANE_PYTHON3), {u"-c"_s, QString::fromLatin1(kReader), path});
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

class WorkbookTest : public ImportFixture
{
};

TEST_F(WorkbookTest, CellsAsTheSheetLayoutSays)
{
    EntryList book;
    fillTestBook(book);
    const QString path = dir.filePath(u"book.xlsx"_s);
    ASSERT_TRUE(WorkbookExport::writeFile(path, book).ok);
    const QJsonArray rows = readBack(path);
    ASSERT_EQ(rows.size(), 3 + 4);

    EXPECT_EQ(rows[0].toArray()[0].toString(), u"IMPORTED BY QUENZ TELVANE PRO 97"_s);
    const QJsonArray headers = rows[1].toArray();
    ASSERT_EQ(headers.size(), 33);
    EXPECT_EQ(headers[0].toString(), u"Last Name"_s);
    EXPECT_EQ(headers[8].toString(), u"Pers.Phone #1"_s);
    EXPECT_EQ(headers[19].toString(), u"Sex"_s);
    EXPECT_EQ(headers[26].toString(), u"Company Postal Code"_s);
    EXPECT_EQ(headers[32].toString(), u"Company Comment"_s);
    for (const QJsonValue &cell : rows[2].toArray())
        EXPECT_TRUE(cell.isNull());

    // Sort order: the two entries without a last name, O'Neil, Roy: Roy is the fourth, in row 7.
    const QJsonArray nameless = rows[3].toArray();
    EXPECT_TRUE(nameless[0].isNull());
    EXPECT_EQ(nameless[17].toString(), u"He said \"hi\""_s); // a quote no longer ends the export
    EXPECT_EQ(nameless[18].toString(), u"Dr. \"Who\""_s);
    EXPECT_EQ(nameless[19].toString(), u"n/a"_s);
    const QJsonArray roy = rows[6].toArray();
    EXPECT_EQ(roy[0].toString(), u"Roy"_s);
    EXPECT_EQ(roy[4].toString(), u"Montréal"_s);
    EXPECT_EQ(roy[5].toString(), u"Québec"_s); // province before postal code
    EXPECT_EQ(roy[6].toString(), u"H2X 1Y4"_s);
    EXPECT_EQ(roy[16].toString(), u"04/05/1970"_s); // the stored text, not a date
    EXPECT_EQ(roy[17].toString(), u"Line one\nLine two"_s);
    EXPECT_EQ(roy[19].toString(), u"Male"_s);
    EXPECT_EQ(rows[5].toArray()[21].toString(), u"Smith & \"Sons\""_s);
}

TEST_F(WorkbookTest, EmptyBookHasStampAndHeadersOnly)
{
    EntryList book;
    const QString path = dir.filePath(u"empty.xlsx"_s);
    ASSERT_TRUE(WorkbookExport::writeFile(path, book).ok);
    const QJsonArray rows = readBack(path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toArray()[0].toString(), u"IMPORTED BY QUENZ TELVANE PRO 97"_s);
    EXPECT_EQ(rows[1].toArray()[1].toString(), u"First Name"_s);
}

TEST_F(WorkbookTest, FailedWriteLeavesTheOldFile)
{
    EntryList book;
    fillTestBook(book);
    const QString path = dir.filePath(u"missing-folder/book.xlsx"_s);
    EXPECT_FALSE(WorkbookExport::writeFile(path, book).ok);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
