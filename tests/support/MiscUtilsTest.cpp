#include "support/MiscUtils.h"

#include <climits>
#include <gtest/gtest.h>

TEST(MiscUtils, PathPieces)
{
    EXPECT_EQ(AddBackslash(QStringLiteral("C:\\Eudora")), "C:\\Eudora\\");
    EXPECT_EQ(AddBackslash(QStringLiteral("C:\\Eudora\\")), "C:\\Eudora\\");
    EXPECT_EQ(AddBackslash(QString()), "");

    EXPECT_EQ(LastPathPart(u"C:\\Books\\family.kxd"), "family.kxd");
    EXPECT_EQ(LastPathPart(u"family.kxd"), "family.kxd");
    EXPECT_EQ(LastPathPart(u"C:\\Books\\"), "");
    EXPECT_EQ(LastPathPart(u""), "");
}

TEST(MiscUtils, SplitStringKeepsEveryPiece)
{
    const struct
    {
        const char16_t *text;
        const char16_t *separator;
        QStringList expected;
    } cases[] = {
        {u"a\\\\b\\", u"\\", {"a", "", "b", ""}},
        {u"a", u"\\", {"a"}},
        {u"", u"\\", {""}},
        {u"\\", u"\\", {"", ""}},
        {u"one, two, ", u", ", {"one", "two", ""}},
        {u"a\\b", u"", {"a\\b"}},
    };
    for (const auto &c : cases) {
        QStringList list{QStringLiteral("kept")};
        SplitString(c.text, c.separator, list);
        EXPECT_EQ(list, QStringList{"kept"} + c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(MiscUtils, ShortenPath)
{
    const struct
    {
        const char16_t *path;
        int mode;
        int width;
        const char16_t *expected;
    } cases[] = {
        // Short enough: unchanged, whatever the mode.
        {u"C:\\Books\\a.kxd", 2, 14, u"C:\\Books\\a.kxd"},
        {u"C:\\Program Files\\Phones\\Books\\Family\\", 2, 25, u"C:\\...\\Books\\Family\\"},
        {u"C:\\Program Files\\Phones\\Books\\Family\\", 1, 25, u"C:\\Program Files\\...\\"},
        // Mode 1 stops at the first piece that does not fit, even if a later one would.
        {u"C:\\Program Files\\ab\\cd\\x.kxd", 1, 20, u"C:\\...\\x.kxd"},
        {u"C:\\ab\\Program Files\\cd\\x.kxd", 1, 20, u"C:\\ab\\...\\x.kxd"},
        // Mode 2 from the right, the same rule.
        {u"C:\\ab\\cd\\Program Files\\x.kxd", 2, 20, u"C:\\...\\x.kxd"},
        {u"C:\\ab\\Program Files\\cd\\x.kxd", 2, 20, u"C:\\...\\cd\\x.kxd"},
        // A piece that lands exactly on the width is taken.
        {u"C:\\abcd\\efg\\x.kxd", 2, 16, u"C:\\...\\efg\\x.kxd"},
        // Ellipsis and file part reach the width: the file part alone, even when longer.
        {u"C:\\Books\\family.kxd", 2, 14, u"family.kxd"},
        {u"C:\\Books\\a-very-long-name.kxd", 2, 10, u"a-very-long-name.kxd"},
        {u"nobackslashatall.kxd", 2, 5, u"nobackslashatall.kxd"},
        // Drive, ellipsis and file part reach the width: no drive.
        {u"C:\\Books\\family.kxd", 2, 17, u"...\\family.kxd"},
        // Without a drive (first piece not "X:"), the first piece is dropped.
        {u"\\\\server\\share\\books\\x.kxd", 2, 21, u"...\\share\\books\\x.kxd"},
        {u"docs\\aa\\bb\\cc\\x.kxd", 1, 16, u"aa\\bb\\...\\x.kxd"},
        {u":\\aa\\bb\\cc\\x.kxd", 2, 13, u"...\\cc\\x.kxd"},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(ShortenPath(path, c.mode, c.width), QString::fromUtf16(c.expected))
            << path.toStdString() << " mode " << c.mode << " width " << c.width;
    }
}

TEST(MiscUtils, CharactersAndNumbers)
{
    EXPECT_EQ(LeftChars(u"Telvane", 3), "Tel");
    EXPECT_EQ(LeftChars(u"Tel", 10), "Tel");
    EXPECT_EQ(LeftChars(u"Tel", 0), "");
    EXPECT_EQ(LeftChars(u"Tel", -2), "");

    EXPECT_EQ(RepeatChar(QLatin1Char('-'), 4), "----");
    EXPECT_EQ(RepeatChar(QLatin1Char('-'), 0), "");
    EXPECT_EQ(RepeatChar(QLatin1Char('-'), -1), "");

    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-42), "-42");
    EXPECT_EQ(IntToText(2147483648LL), "2147483648");
}

TEST(MiscUtils, DigitsOnlyAndDigitsToInt)
{
    const struct
    {
        const char16_t *text;
        const char16_t *digits;
        int value;
    } cases[] = {
        {u"1x5", u"15", 15},
        {u"", u"0", 0},
        {u"abc", u"", 0},
        {u"(514) 555-0199", u"5145550199", INT_MAX}, // past int: saturates
        {u"-12", u"12", 12},                         // the sign is not a digit
        {u"007", u"007", 7},
        {u"2147483647", u"2147483647", INT_MAX},
        {u"2147483646", u"2147483646", 2147483646},
        {u"\u0661\u0662", u"", 0}, // other scripts' digits are not 0 to 9
        {u"99999999999999999999999", u"99999999999999999999999", INT_MAX},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DigitsOnly(c.text), QString::fromUtf16(c.digits)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(DigitsToInt(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(MiscUtils, ShortenLocalPathWorksOnSlashSeparatedPaths)
{
    EXPECT_EQ(ShortenLocalPath(u"/home/ann/Phones/Books/Family/book.kxd", 2, 30), ".../Books/Family/book.kxd");
    EXPECT_EQ(ShortenLocalPath(u"/home/ann/book.kxd", 2, 70), "/home/ann/book.kxd");
}
