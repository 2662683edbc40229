#include "support/AnsiText.h"

#include <gtest/gtest.h>

TEST(AnsiText, TellsWhichCharactersABookCanStore)
{
    const struct
    {
        char16_t c;
        bool storable;
    } cases[] = {
        {u'A', true},    {u'\r', true},   {0x00E9, true},  // é
        {0x00FF, true},  {0x20AC, true},  {0x0160, true},  // ÿ, euro sign, S caron (0x80, 0x8A)
        {0x0081, true},                                    // unassigned byte, kept as its control
        {0x0100, false}, {0x0416, false}, {0x4E2D, false}, // A macron, Cyrillic Zhe, a CJK ideograph
        {0x0080, false}, {0x009F, false},                  // C1 controls that 0x80 and 0x9F do not mean
        {0xD83D, false},                                   // half of an emoji
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ansi::canStore(QChar(c.c)), c.storable) << std::hex << int(c.c);
}

TEST(AnsiText, FindsTheFirstCharacterThatCannotBeStored)
{
    EXPECT_EQ(Ansi::firstUnstorable(u"Müller €5"), -1);
    EXPECT_TRUE(Ansi::canStore(u""));
    EXPECT_EQ(Ansi::firstUnstorable(u"Ivan Петров"), 5);
    EXPECT_FALSE(Ansi::canStore(u"Петров"));
    EXPECT_EQ(Ansi::storableOnly(u"Zoë Петров 😀!"), u"Zoë  !");
    // What can be stored goes through the record's bytes and back unchanged.
    const QString storable = QStringLiteral(u"Œuvre – “quoted” 3€");
    EXPECT_EQ(Ansi::toQString(Ansi::fromQString(storable)), storable);
}
