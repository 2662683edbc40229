/*
 * Checks the stored settings record byte by byte, reading fields at fixed offsets of the raw
 * defaults record with the Raw helpers. A field that moves inside the struct therefore fails here
 * as a wrong offset, whatever the struct's member names say. The other tests check four things:
 * default fonts take their colours from the stored colour fields, chooseSortType resolves a "last
 * used" or out-of-range sort type and writes the result back, and a LiveFont survives the trip
 * through its stored form, including the byte values of that form.
 */
#include "prefs/ProgramSettings.h"

#include "RawRecord.h"

#include <QDir>
#include <gtest/gtest.h>
#include <variant>

namespace {

using Value = std::variant<int, const char *>; // a byte, or a string[N] text

} // namespace

TEST(ProgramSettings, DefaultsSitAtTheirOffsets)
{
    // Raw::bytesOf copies the object's memory as it lies, so each offset below is an absolute
    // position in the record, padding included.
    const QByteArray r = Raw::bytesOf(TProgramSettings::defaults());
    // Each case pairs an offset with either a byte value (int) or the expected text of a
    // length-prefixed string; the alternative held picks the reader. For example, 267 + 9 * 256 =
    // 2571 is nine 256-byte slots past the first QuickOpen slot.
    const struct
    {
        int offset;
        Value expected;
    } cases[] = {
        {0, "2.85"},
        {11, ""},                      // DefFileOpen
        {267 + 9 * 256, ""},           // QuickOpen[10]
        {2827, 255},                   // DefPrintStyle: last used
        {2828, 1},                     // LastPrintStyle
        {2829, 255},                   // DefSortType: last used
        {2830, 1},                     // LastSortType
        {2831, 14},                    // DefZoomType: fit whole page
        {2848, 0},                     // WinSavePos
        {2856, "YOUR-PHONE#"},         // PagerPhone
        {2907, 0},                     // DialPrefixActive
        {2908, "0,"},                  // DialPrefix
        {2960, ""},                    // WriteADocApp: the desktop's handler
        {3216, 1},                     // ShowSplash
        {3219, 0},                     // NoConvAccent
        {3228, 1},                     // DefView
        {3229, 0},                     // SearchIn[0]
        {3268, 0},                     // SearchFromBeg
        {3270, ""},                    // PhoneDialerName: no dialer named
        {4090, "My addresses (DO97)"}, // ExportFolderName
        {4191, 0},                     // DontPrintBorders
        {4192, 1},                     // ShowDialPrefixes
        {4193, ""},                    // DialPrefixes[1]
        {4603, 1},                     // BDayReminder
        {4608, 1},                     // BDayToday
        {4609, ""},                    // WWWBrowser
        {5123, 1},                     // LastNameFirst
        {5124, 1},                     // AddressFormat
        {5125, ""},                    // CallLogFilename
        {5381, ""},                    // GeneralLogFilename
        {5637, 1},                     // CreateBackup
    };
    for (const auto &c : cases) {
        // get_if yields a pointer only when the case holds an int; otherwise the case holds text,
        // and the string whose length byte sits at the offset is compared with it.
        if (const int *byte = std::get_if<int>(&c.expected))
            EXPECT_EQ(Raw::byte(r, c.offset), *byte) << "offset " << c.offset;
        else
            EXPECT_EQ(Raw::string(r, c.offset), QByteArray(std::get<const char *>(c.expected)))
                << "offset " << c.offset;
    }
    // Raw::int32 assembles four bytes with the lowest first, so 6 means the bytes 06 00 00 00
    // starting at 2852, whatever the host byte order.
    EXPECT_EQ(Raw::int32(r, 2852), 6u);          // PagerDelay
    EXPECT_EQ(Raw::int32(r, 3220), 0u);          // LabelColor
    // Colours are laid out as 0x00BBGGRR, as colorFromRgb shows below, so this default is pure
    // blue.
    EXPECT_EQ(Raw::int32(r, 3224), 0x00FF0000u); // EditBoxColor
    EXPECT_EQ(Raw::int32(r, 4604), 1u);          // BDayDaysBefore

    // Export defaults lie in the user's home.
    const QByteArray home = QDir::homePath().toLocal8Bit() + '/';
    // The expected path uses the running user's home directory in the local 8-bit encoding plus
    // '/', so this default differs from one machine or user to another.
    EXPECT_EQ(Raw::string(r, 3322), home + "address.htm"); // NetscapeAdrBook
    EXPECT_EQ(Raw::string(r, 3578), home + "bookmark.htm");
    // Unlike the two file defaults above, the Eudora location is a folder and keeps its trailing
    // separator.
    EXPECT_EQ(Raw::string(r, 3834), home + "Eudora/"); // EudoraLocation, ending in the separator
}

TEST(ProgramSettings, DefaultFontsTakeTheStoredColours)
{
    // A freshly built ProgramSettings already carries the fonts made from the record's LabelColor
    // and EditBoxColor.
    ProgramSettings s;
    EXPECT_EQ(s.labelFont, (LiveFont{QStringLiteral("MS Sans Serif"), 8, 0, 0}));
    EXPECT_EQ(s.editBoxFont, (LiveFont{QStringLiteral("MS Sans Serif"), 8, 0, 0x00FF0000}));
    EXPECT_EQ(s.headerFont, (LiveFont{QStringLiteral("Arial"), 8, LiveFont::Italic, 0}));
    // blue() reads the third byte of 0x00FF0000, which gives 0xFF.
    EXPECT_EQ(s.editBoxFont.blue(), 0xFF);

    // colorFromRgb(0x12, 0x34, 0x56) gives 0x00563412: red goes in the lowest byte and blue in the
    // third.
    s.record.LabelColor = LiveFont::colorFromRgb(0x12, 0x34, 0x56);
    // The fonts are rebuilt only on this call; without it, labelFont would keep the colour it took
    // at construction.
    s.setDefaultFonts();
    EXPECT_EQ(s.labelFont.color, 0x00563412u);
    EXPECT_EQ(s.labelFont.red(), 0x12);
}

TEST(ProgramSettings, SortKeyChoice)
{
    // Each case gives the stored DefSortType and LastSortType, the key chooseSortType should
    // return, and the LastSortType it should leave behind. A DefSortType of 255 means "use the
    // last type". A LastSortType of 0 or 40, or a DefSortType of 200, falls back to 1.
    const struct
    {
        int defSortType;
        int lastSortType;
        int chosen;
        int lastAfter;
    } cases[] = {
        {255, 9, 9, 9},  // last used: e-mail
        {12, 1, 12, 12}, // first name, remembered as last used
        {255, 0, 1, 1},  // a damaged file: last-name order
        {255, 40, 1, 1}, {200, 5, 1, 1},
    };
    for (const auto &c : cases) {
        // Every case starts from fresh defaults, so the value one case writes back never reaches
        // the next.
        TProgramSettings s = TProgramSettings::defaults();
        s.DefSortType = static_cast<std::uint8_t>(c.defSortType);
        s.LastSortType = static_cast<std::uint8_t>(c.lastSortType);
        EXPECT_EQ(chooseSortType(s), c.chosen) << c.defSortType << "/" << c.lastSortType;
        // chooseSortType updates its argument: whatever key it picks is also stored as the new
        // LastSortType.
        EXPECT_EQ(s.LastSortType, c.lastAfter);
    }
}

TEST(ProgramSettings, LiveFontToStoredAndBack)
{
    // The face holds é so the test can check how a non-ASCII character is stored. Two style flags
    // are combined so the stored style byte can be checked as a sum.
    const LiveFont font{QStringLiteral("Bodoni é"), 14, LiveFont::Bold | LiveFont::StrikeOut, 0x00123456};
    const TSavedFont saved = font.toSaved();
    const QByteArray r = Raw::bytesOf(saved);
    // toSaved leaves the first four bytes zero.
    EXPECT_EQ(Raw::int32(r, 0), 0u); // the run-time slot is never stored
    // The face is stored as a length byte followed by one byte per character, so é takes the
    // single byte 0xE9.
    EXPECT_EQ(Raw::string(r, 4), QByteArray("Bodoni \xE9"));
    // The two style flags together give 0x09 in the stored style byte.
    EXPECT_EQ(Raw::byte(r, 260), 0x09);
    EXPECT_EQ(Raw::int32(r, 264), 14u);
    EXPECT_EQ(Raw::int32(r, 268), 0x00123456u);
    EXPECT_EQ(LiveFont::fromSaved(saved), font);

    LiveFont longFace = font;
    longFace.face = QString(300, QLatin1Char('f'));
    // The face's length is kept in one byte, so a 300-character face comes back cut to 255
    // characters.
    EXPECT_EQ(LiveFont::fromSaved(longFace.toSaved()).face, QString(255, QLatin1Char('f')));

    TSavedFont odd = saved;
    odd.Style = 0xF2; // bits no font style stands for
    // Of the bits in 0xF2, only the one that stands for italic survives fromSaved; the others are
    // dropped.
    EXPECT_EQ(LiveFont::fromSaved(odd).style, LiveFont::Italic);
}
