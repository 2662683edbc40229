/*
 * Checks OemToAnsiText one byte at a time against kConverted: bytes with a counterpart become it,
 * a few stay as they are, and the rest become an underscore. One byte in always gives one byte
 * out.
 */
#include "support/OemText.h"

#include "support/AnsiText.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The DOS characters that have a counterpart, as the characters they become.
const std::map<int, char16_t> kConverted = {
    {0x80, u'Ç'}, {0x81, u'ü'}, {0x82, u'é'}, {0x83, u'â'}, {0x84, u'ä'}, {0x85, u'å'}, {0x86, u'á'}, {0x87, u'ç'},
    {0x88, u'ê'}, {0x89, u'ë'}, {0x8A, u'è'}, {0x8C, u'ï'}, {0x8D, u'î'}, {0x8E, u'Ä'}, {0x8F, u'Å'}, {0x90, u'É'},
    {0x91, u'æ'}, {0x92, u'Æ'}, {0x93, u'ô'}, {0x94, u'ö'}, {0x95, u'ò'}, {0x96, u'û'}, {0x97, u'ù'}, {0x98, u'ÿ'},
    {0x99, u'Ö'}, {0x9A, u'Ü'}, {0x9B, u'¢'}, {0x9C, u'£'}, {0x9D, u'¥'}, {0x9E, u'P'}, {0x9F, u'ƒ'}, {0xA0, u'á'},
    {0xA1, u'í'}, {0xA2, u'ó'}, {0xA3, u'ú'}, {0xA4, u'ñ'}, {0xA5, u'Ñ'}, {0xA6, u'ª'}, {0xA7, u'º'}, {0xA8, u'¿'},
    {0xAB, u'½'}, {0xAC, u'¼'}, {0xAD, u'¡'}, {0xAE, u'«'}, {0xAF, u'»'}, {0xE1, u'ß'},
};

} // namespace

TEST(OemText, EveryByteByTheTable)
{
    // All 256 byte values are checked, so no value falls through untested.
    for (int b = 0; b < 256; ++b) {
        const QByteArray in(1, static_cast<char>(b));
        const QByteArray out = OemToAnsiText(in);
        ASSERT_EQ(out.size(), 1) << b;
        const auto found = kConverted.find(b);
        // Bytes below 0x80, and 0x8B and 0xFF, come out unchanged.
        if (b < 0x80 || b == 0x8B || b == 0xFF)
            EXPECT_EQ(out, in) << "byte " << b << " stays";
        else if (found != kConverted.end())
            EXPECT_EQ(Ansi::toQString(out), QString(QChar(found->second))) << "byte " << b;
        else
            EXPECT_EQ(out, QByteArray("_")) << "byte " << b;
    }
}

TEST(OemText, ConvertsTextInPlaceOfEachByte)
{
    // The length 20 keeps the embedded NUL and trailing "x", proving conversion does not stop at a
    // zero byte; 0xB3 has no counterpart and becomes "_".
    EXPECT_EQ(Ansi::toQString(OemToAnsiText(QByteArray("Fran\x87oise \xB3 M\x81ller\0x", 20))),
              QString::fromUtf16(u"Françoise _ Müller\0x", 20));
    EXPECT_EQ(OemToAnsiText(QByteArray()), QByteArray());
}
