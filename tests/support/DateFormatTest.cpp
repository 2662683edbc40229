/*
 * Tests DateText parsing and formatting against a DateFormat built from stored text, whose first
 * character is the separator and the rest the pattern. kToday fixes "now", so two-digit and
 * missing years resolve the same on every run.
 */
#include "support/DateFormat.h"

#include <gtest/gtest.h>

namespace {

// With this date "26" reads as 2026 and "61" as 1961, since 2061 would lie in the future.
const QDate kToday(2026, 12, 12);

DateFormat fmt(const char *stored)
{
    return DateFormat::fromStoredText(QString::fromLatin1(stored));
}

} // namespace

TEST(DateText, ParsesInThePatternOrder)
{
    const struct
    {
        const char *format;
        const char *text;
        // An invalid QDate marks text that must not parse at all.
        QDate expected; // invalid = does not read
    } cases[] = {
        {"/MM/DD/YYYY", "02/03/1960", QDate(1960, 2, 3)},
        {"/MM/DD/YYYY", "2/3/1960", QDate(1960, 2, 3)},
        {"/MM/DD/YYYY", " 12/31/1999 ", QDate(1999, 12, 31)},
        {"/d/M/yyyy", "31/12/1999", QDate(1999, 12, 31)},
        {".dd.MM.yyyy", "07.03.1961", QDate(1961, 3, 7)},
        {"-yyyy-MM-dd", "1961-03-07", QDate(1961, 3, 7)},
        {"/M/d/yy", "3/7/61", QDate(1961, 3, 7)},  // two-digit years are not in the future
        {"/M/d/yy", "3/7/26", QDate(2026, 3, 7)},
        {"/M/d/yy", "3/7", QDate(2026, 3, 7)},     // no year: this year
        {"/MM/DD/YYYY", "13/45/1960", QDate()},
        {"/MM/DD/YYYY", "02/30/2000", QDate()},
        {"/MM/DD/YYYY", "02/29/2001", QDate()},
        {"/MM/DD/YYYY", "1960", QDate()},
        {"/MM/DD/YYYY", "02-03-1960", QDate()},
        {"/MM/DD/YYYY", "02/03/1960x", QDate()},
        {"/MM/DD/YYYY", "02/03/19600", QDate()},
        {"/MM/DD/YYYY", "", QDate()},
        {"/MM/DD/YYYY", "00/03/1960", QDate()},
    };
    for (const auto &c : cases) {
        // parse returns an optional: empty when the text does not read as a date.
        const auto got = DateText::parse(QString::fromLatin1(c.text), fmt(c.format), kToday);
        if (c.expected.isValid()) {
            ASSERT_TRUE(got.has_value()) << c.format << " " << c.text;
            EXPECT_EQ(*got, c.expected) << c.format << " " << c.text;
        } else {
            EXPECT_FALSE(got.has_value()) << c.format << " " << c.text;
        }
    }
}

TEST(DateText, FormatsByThePattern)
{
    const QDate d(1999, 12, 31), early(2005, 3, 7);
    // M and d are unpadded and yy keeps the last two digits: 1999 gives 99.
    EXPECT_EQ(DateText::format(d, fmt("/M/d/yy")), "12/31/99");
    EXPECT_EQ(DateText::format(early, fmt("/M/d/yy")), "3/7/05");
    EXPECT_EQ(DateText::format(early, fmt("/MM/DD/YYYY")), "03/07/2005");
    // The output uses "." even where the pattern has "/", and mm gives the month here.
    EXPECT_EQ(DateText::format(early, fmt(".dd/mm/yyyy")), "07.03.2005");
    EXPECT_EQ(DateText::format(early, fmt(".dd.MM.yyyy")), "07.03.2005");
    // The year is padded to four digits: 99 gives 0099.
    EXPECT_EQ(DateText::format(QDate(99, 1, 2), fmt("/MM/DD/YYYY")), "01/02/0099");
    // A pattern can also be passed as text directly, with no separator prefix.
    EXPECT_EQ(DateText::format(early, u"dddd, mmmm d, yyyy"), "Monday, March 7, 2005");
    // A quoted letter is printed as is, not read as a day field.
    EXPECT_EQ(DateText::format(early, u"'d' d"), "d 7");
}

TEST(DateText, StoredTextSplitsSeparatorAndPattern)
{
    const DateFormat f = fmt("/M/d/yy");
    EXPECT_EQ(f.separator, QLatin1Char('/'));
    EXPECT_EQ(f.pattern, "M/d/yy");
    EXPECT_EQ(f.storedText(), "/M/d/yy");
    // Empty stored text gives a default-constructed DateFormat.
    EXPECT_EQ(DateFormat::fromStoredText(u""), DateFormat{});
}

TEST(DateText, NormalizeDateFormat)
{
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"dddd, MMMM d, yyyy", "DD, MM d, yyyy"},
        {"M/d/yy", "M/d/YYYY"},
        {"yy-MM-dd", "YYYY-MM-dd"},
        {"MMM d yyy", "MM d YYYY"},
        {"dd/MM/yyyy", "dd/MM/yyyy"},
    };
    // The cases show the rule: four-letter day and month names become DD and MM, two- or
    // three-letter years become YYYY, and a form already normal is unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeDateFormat(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}
