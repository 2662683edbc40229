/*
 * Tests TBrkApart splitting a base string either by a whole separator string or by any one of its
 * characters, with empty pieces kept or dropped.
 */
#include "support/TBrkApart.h"

#include <gtest/gtest.h>

TEST(TBrkApart, SplitsBySeparatorOrCharacters)
{
    const struct
    {
        const char16_t *text;
        const char16_t *separator;
        // true treats each character of the separator as a separator on its own; false needs the
        // whole string.
        bool arrayChar;
        bool allowEmpty;
        QStringList expected;
    } cases[] = {
        {u"a\\\\b", u"\\", false, false, {"a", "b"}},
        {u"a\\\\b", u"\\", false, true, {"a", "", "b"}},
        {u"a\\b\\", u"\\", false, true, {"a", "b", ""}},
        {u"\\a", u"\\", false, true, {"", "a"}},
        {u"", u"\\", false, false, {}},
        {u"", u"\\", false, true, {""}},
        {u"a;b,c", u";,", true, false, {"a", "b", "c"}},
        {u"a;,b", u";,", true, true, {"a", "", "b"}},
        {u"a;,b", u";,", false, false, {"a", "b"}}, // ";," as a whole
        {u"a;b;,c", u";,", false, false, {"a;b", "c"}},
        {u"one--two---three", u"--", false, true, {"one", "two", "-three"}},
        {u"a b", u"", false, false, {"a b"}}, // no separator: one piece
        {u"a b", u"", true, false, {"a b"}},
    };
    for (const auto &c : cases) {
        TBrkApart brk(QString::fromUtf16(c.separator), c.arrayChar, c.allowEmpty);
        // A stale list set beforehand must be replaced by split, not appended to.
        brk.setStringList({QStringLiteral("stale")});
        brk.setBaseString(QString::fromUtf16(c.text));
        // split both returns the pieces and stores them; "one--two---three" shows matches are
        // taken left to right, leaving "-three".
        EXPECT_EQ(brk.split(), c.expected)
            << QString::fromUtf16(c.text).toStdString() << " by " << QString::fromUtf16(c.separator).toStdString()
            << " " << c.arrayChar << c.allowEmpty;
        EXPECT_EQ(brk.stringList(), c.expected);
    }
}
