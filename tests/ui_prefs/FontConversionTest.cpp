/*
 * Checks the conversion between the stored LiveFont record and Qt's QFont and QColor. Face, point
 * size, style flags and colour must come back unchanged after a round trip. The colour word holds
 * red in its low byte. A point size that is zero, negative or huge must still give a positive size
 * no larger than 144.
 */
#include "prefs/ui/FontConversion.h"

#include <gtest/gtest.h>

TEST(FontConversion, StyleSizeFaceAndColourGoThereAndBack)
{
    const LiveFont fonts[] = {
        {QStringLiteral("MS Sans Serif"), 8, 0, 0x00FF0000},
        {QStringLiteral("Arial"), 8, LiveFont::Italic, 0},
        {QStringLiteral("Courier New"), 12, LiveFont::Bold | LiveFont::StrikeOut, 0x00123456},
        {QStringLiteral("Times"), 20, LiveFont::StyleMask, 0x00FFFFFF},
    };
    for (const LiveFont &font : fonts) {
        const QFont qfont = toQFont(font);
        EXPECT_EQ(qfont.bold(), font.hasStyle(LiveFont::Bold)) << font.face.toStdString();
        EXPECT_EQ(qfont.underline(), font.hasStyle(LiveFont::Underline)) << font.face.toStdString();
        // The colour is not carried inside the QFont, so toLiveFont gets it as a second argument,
        // taken here from toQColor.
        EXPECT_EQ(toLiveFont(qfont, toQColor(font)), font) << font.face.toStdString();
    }
    // 0x00332211 gives red 0x11, green 0x22 and blue 0x33, because red is read from the lowest
    // byte.
    EXPECT_EQ(toQColor(LiveFont{{}, 8, 0, 0x00332211}), QColor(0x11, 0x22, 0x33));
}

TEST(FontConversion, ADamagedSizeStillGivesAReadableFont)
{
    for (const int points : {0, -5, 100000}) {
        const QFont font = toQFont(LiveFont{QStringLiteral("Arial"), points, 0, 0});
        EXPECT_GT(font.pointSize(), 0) << points;
        EXPECT_LE(font.pointSize(), 144) << points;
    }
}
