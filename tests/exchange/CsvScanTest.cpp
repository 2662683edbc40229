/*
 * Checks the CSV layer below import. CsvScan::fields splits one line, and CsvScan::scan builds a
 * CsvTable of lines, cells and column widths from bytes. CsvText decodes input bytes and turns
 * text into its stored single-byte form. The split, decode and store rules are table-driven, each
 * table run as a parameterized suite named from the case's name field. The scan tests cover quoted
 * line breaks, unclosed quotes, column counts, widths and empty input.
 */
#include "exchange/CsvScan.h"

#include "exchange/CsvText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One line, the delimiter used to split it, and the fields expected after the quote pairs are
// undone.
struct SplitCase
{
    const char *name;
    QString line;
    QChar delimiter;
    QStringList fields;
};

// How one line splits into fields: the rules of quoting, with the quote pairs undone.
const SplitCase kSplitCases[] = {
    {"QuotedDelimiterIsText", u"a,\"b,c\",d"_s, u',', {u"a"_s, u"b,c"_s, u"d"_s}},
    {"DoubledQuotesAndCommaInsideOneField", u"\"a \"\"b\"\" c, d\""_s, u',', {u"a \"b\" c, d"_s}},
    {"DoubledQuoteBeforeDelimiterEndsField", u"\"abc\"\",d"_s, u',', {u"abc\""_s, u"d"_s}},
    {"DoubledQuoteInsideFieldIsOneQuote", u"\"O\"\"Neil\",x"_s, u',', {u"O\"Neil"_s, u"x"_s}},
    {"QuotePairsBeforeTheDelimiterInsideText",
     u"\"say \"\"\"\"hi\"\"\"\", ok\",x"_s,
     u',',
     {u"say \"\"hi\"\", ok"_s, u"x"_s}},
    {"QuoteOnlyField", u"\"\"\"\",x"_s, u',', {u"\""_s, u"x"_s}},
    {"SemicolonMakesCommaText", u"a;b,c"_s, u';', {u"a"_s, u"b,c"_s}},
    {"EmptyFields", u",,"_s, u',', {QString(), QString(), QString()}},
    {"EmptyQuotedField", u"\"\",b"_s, u',', {QString(), u"b"_s}},
    {"QuoteInsideUnquotedFieldProtectsTheDelimiter", u"a\"b,c\"d"_s, u',', {u"a\"b,c\"d"_s}},
    {"TextAfterClosingQuoteKeepsQuotes", u"\"abc\"def,g"_s, u',', {u"\"abc\"def"_s, u"g"_s}},
    {"DelCharacterIsOrdinaryText",
     u"a\x7F"
     "b,c"_s,
     u',',
     {u"a\x7F"
      "b"_s,
      u"c"_s}},
};

class CsvSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(CsvSplit, Fields)
{
    EXPECT_EQ(CsvScan::fields(GetParam().line, GetParam().delimiter), GetParam().fields);
}

// Uses each case's name as the test name, so a failure names the rule it broke.
INSTANTIATE_TEST_SUITE_P(Rules, CsvSplit, ::testing::ValuesIn(kSplitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Reads one table line across all columns, including the empty cells added for a short line.
QStringList row(const CsvTable &table, int line)
{
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table.cell(line, c);
    return cells;
}

TEST(CsvScanTest, QuotedFieldSpansLines)
{
    // The first field's quotes hold a CRLF, so three physical lines make two table lines.
    const CsvTable table = CsvScan::scan("\"first\r\nsecond\",b\r\nc,d\r\n", u',');
    ASSERT_EQ(table.lineCount(), 2);
    EXPECT_EQ(row(table, 0), (QStringList{u"first\r\nsecond"_s, u"b"_s}));
    EXPECT_EQ(row(table, 1), (QStringList{u"c"_s, u"d"_s}));
}

TEST(CsvScanTest, ValueCutAfterADoubledQuoteDoesNotTakeTheNextLines)
{
    // The doubled quote before the comma closes the field. The rest is not read as quoted text
    // running into the next line.
    const CsvTable table = CsvScan::scan("\"abc\"\",d\r\n\"Roy\",\"Jean\"\r\n", u',');
    ASSERT_EQ(table.lineCount(), 2);
    EXPECT_EQ(row(table, 0), (QStringList{u"abc\""_s, u"d"_s}));
    EXPECT_EQ(row(table, 1), (QStringList{u"Roy"_s, u"Jean"_s}));
}

TEST(CsvScanTest, LineFeedOnlyLinesAndBreaksInsideFields)
{
    const CsvTable table = CsvScan::scan("\"x\ny\",1\nz,2\n", u',');
    ASSERT_EQ(table.lineCount(), 2);
    // A bare line feed ends a line. Inside a quoted field, it is stored as CRLF.
    EXPECT_EQ(table.cell(0, 0), u"x\r\ny"_s);
    EXPECT_EQ(table.cell(1, 0), u"z"_s);
}

TEST(CsvScanTest, QuoteThatNeverClosesStaysOnItsLine)
{
    // b's opening quote never closes, so the line ends at the break and the quote stays in the
    // cell.
    const CsvTable table = CsvScan::scan("a,\"b\r\nc,d\r\n", u',');
    ASSERT_EQ(table.lineCount(), 2);
    EXPECT_EQ(row(table, 0), (QStringList{u"a"_s, u"\"b"_s}));
    EXPECT_EQ(row(table, 1), (QStringList{u"c"_s, u"d"_s}));
}

TEST(CsvScanTest, FirstLineFixesColumnsAndShortLinesLeaveThemEmpty)
{
    // The first line sets three columns: the five-field line is cut to three, and x gets two empty
    // cells.
    const CsvTable table = CsvScan::scan("a,b,c\r\n1,2,3,4,5\r\nx\r\n", u',');
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(row(table, 1), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(row(table, 2), (QStringList{u"x"_s, QString(), QString()}));
}

TEST(CsvScanTest, ColumnWidthsAndHeaders)
{
    // columnHeader is 1-based. Widths are the longest cell in each column, here 4 from abcd and 3
    // from c,d, with 1 as the least for a column that never holds text.
    const CsvTable table = CsvScan::scan("ab,\"c,d\",\r\nabcd,,\r\n", u',');
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.columnHeader(1), u"Field1=CHAR,4,0,0"_s);
    EXPECT_EQ(table.columnHeader(2), u"Field2=CHAR,3,0,0"_s);
    EXPECT_EQ(table.columnHeader(3), u"Field3=CHAR,1,0,0"_s); // never holds text
}

TEST(CsvScanTest, WidthCountsUndoneQuotesAndStopsAt255)
{
    const QByteArray longField = QByteArray(300, 'x');
    // "a""b" decodes to a"b, width 3. The 300-character field is capped at 255 in width only.
    const CsvTable table = CsvScan::scan("\"a\"\"b\"," + longField, u',');
    EXPECT_EQ(table.columns[0].width, 3);
    EXPECT_EQ(table.columns[1].width, 255);
    EXPECT_EQ(table.cell(0, 1).size(), 300); // the text itself is whole
}

TEST(CsvScanTest, EmptyFileIsOneEmptyLine)
{
    // An empty input gives one line of one empty column at the least width, 1.
    const CsvTable table = CsvScan::scan("", u',');
    EXPECT_EQ(table.lineCount(), 1);
    EXPECT_EQ(table.columnCount(), 1);
    EXPECT_EQ(table.columns[0].width, 1);
}

TEST(CsvScanTest, EveryLineCountsButNotTheEndOfTheLastOne)
{
    // The blank middle line counts. The final CRLF adds no line, and text without a line end is
    // still one line.
    EXPECT_EQ(CsvScan::scan("h1,h2\r\n\r\nv1,v2\r\n", u',').lineCount(), 3);
    EXPECT_EQ(CsvScan::scan("v1,v2", u',').lineCount(), 1);
}

struct DecodeCase
{
    const char *name;
    QByteArray bytes;
    QString text;
    bool utf8;
};

// UTF-8 text, with or without the byte-order mark, decodes with utf8 set. Other bytes decode as
// Windows-1252, with utf8 clear.
const DecodeCase kDecodeCases[] = {
    {"Utf8WithMark",
     QByteArray("\xEF\xBB\xBFMontr\xC3\xA9"
                "al"),
     u"Montréal"_s, true},
    {"Utf8WithoutMark",
     QByteArray("Montr\xC3\xA9"
                "al"),
     u"Montréal"_s, true},
    {"Windows1252",
     QByteArray("Montr\xE9"
                "al \x80"),
     u"Montréal €"_s, false},
};

class CsvDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(CsvDecode, Text)
{
    const CsvText::Decoded decoded = CsvText::decode(GetParam().bytes);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.utf8, GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Encodings, CsvDecode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct StoreCase
{
    const char *name;
    QString text;
    QByteArray stored;
    bool changed;
};

// Characters with a stored form, and a combining accent that composes with its letter, count as
// unchanged. Letters and ligatures with a nearest form set changed, and so do characters with no
// form. Each character with no form becomes one ?, even one outside the basic plane that takes two
// UTF-16 units.
const StoreCase kStoreCases[] = {
    {"Latin1Unchanged", u"Québec"_s,
     QByteArray("Qu\xE9"
                "bec"),
     false},
    {"EuroIsStored", u"5 €"_s, QByteArray("5 \x80"), false},
    {"CombiningAccentComposed", u"e\u0301t\u00E9"_s, QByteArray("\xE9t\xE9"), false},
    {"NearestLetters", u"Łódź"_s,
     QByteArray("L\xF3"
                "dz"),
     true},
    {"Ligature", u"\uFB01ne"_s, QByteArray("fine"), true},
    {"NoNearestForm", u"中文 x"_s, QByteArray("?? x"), true},
    {"OutsideTheBasicPlane", u"a\U0001F600b"_s, QByteArray("a?b"), true},
};

class CsvStore : public ::testing::TestWithParam<StoreCase>
{
};

TEST_P(CsvStore, Bytes)
{
    // Starts changed at the opposite of the expected value, so the test fails unless toStored
    // writes it.
    bool changed = !GetParam().changed;
    EXPECT_EQ(CsvText::toStored(GetParam().text, &changed), GetParam().stored);
    EXPECT_EQ(changed, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Characters, CsvStore, ::testing::ValuesIn(kStoreCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
