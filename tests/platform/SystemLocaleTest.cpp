/*
 * Tests SystemLocale's conversion of Qt short-date patterns into stored DateFormat text, which is
 * a separator followed by a day, month and year pattern with the year always four digits wide.
 * Literal text, weekday names and direction marks are dropped, and a pattern without a usable
 * separator gets a slash. A sweep over every locale Qt knows checks that DateText parses back each
 * date it formats. The environment tests show that an override is stored exactly as given.
 */
#include "platform/SystemLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(SystemLocale, QtPatternsBecomeNormalisedFormats)
{
    const struct
    {
        const char *qtPattern;
        const char *stored; // separator + pattern
    } cases[] = {
        {"M/d/yy", "/M/D/YYYY"},
        {"MM/dd/yyyy", "/MM/DD/YYYY"},
        {"dd.MM.yy", ".DD.MM.YYYY"},
        {"yyyy-MM-dd", "-YYYY-MM-DD"},
        {"d/M/y", "/D/M/YYYY"}, // a lone y is the full year
        {"dd MMMM yyyy", "/DD/MM/YYYY"},
        {"yy. M. d.", ".YYYY.M.D"},
        {"d.MM.yy 'г'.", ".D.MM.YYYY"},
        {"d\u200F/M\u200F/yyyy", "/D/M/YYYY"},
        {"ddd dd.MM.yyyy", ".DD.MM.YYYY"},
        {"dd'x'MM'x'yyyy", "/DD/MM/YYYY"},
        {"yyyy\u5E74M\u6708d\u65E5", "/YYYY/M/D"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qtPattern);
        EXPECT_EQ(SystemLocale::fromQtPattern(QString::fromUtf8(c.qtPattern)).storedText(),
                  QString::fromUtf8(c.stored));
    }
}

TEST(SystemLocale, EveryLocalesDatesReadBack)
{
    const QDate dates[] = {QDate(1960, 1, 2), QDate(1999, 12, 31)};
    // Both dates fall before this reference day, which parse receives along with the text.
    const QDate today(2000, 6, 1);
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString qtPattern = locale.dateFormat(QLocale::ShortFormat);
        const DateFormat format = SystemLocale::fromQtPattern(qtPattern);
        for (const QDate &date : dates) {
            const QString text = DateText::format(date, format);
            ASSERT_EQ(DateText::parse(text, format, today), date)
                << qPrintable(locale.name()) << " " << qPrintable(qtPattern) << " -> " << qPrintable(text);
        }
    }
}

TEST(SystemLocale, OverrideIsTakenVerbatim)
{
    // An override is kept verbatim even in lower case, while an empty one falls back to converting
    // the Qt pattern passed alongside.
    EXPECT_EQ(SystemLocale::shortDateFormat("-dd-mm-yy", u"M/d/yy").storedText(), "-dd-mm-yy");
    EXPECT_EQ(SystemLocale::shortDateFormat("", u"dd.MM.yy").storedText(), ".DD.MM.YYYY");
}

TEST(SystemLocale, EnvironmentDecidesTheUserFormat)
{
    // The test environment sets TELVANE_DATE_FORMAT=/MM/DD/YYYY; a different value shows it is read.
    const QByteArray saved = qgetenv(SystemLocale::DateFormatVariable);
    const DateFormat savedFormat = DateText::userFormat();
    qputenv(SystemLocale::DateFormatVariable, ".DD.MM.YYYY");
    // applyShortDateFormat reads the variable and installs the result as DateText's user format,
    // which the next check observes.
    SystemLocale::applyShortDateFormat();
    EXPECT_EQ(DateText::userFormat().storedText(), ".DD.MM.YYYY");

    qunsetenv(SystemLocale::DateFormatVariable);
    // With the variable unset, the format comes from the system locale's short pattern.
    EXPECT_EQ(SystemLocale::shortDateFormat(),
              SystemLocale::fromQtPattern(QLocale::system().dateFormat(QLocale::ShortFormat)));

    // Restores both the variable and the user format, so later tests see the environment they
    // started with.
    qputenv(SystemLocale::DateFormatVariable, saved);
    DateText::setUserFormat(savedFormat);
}
