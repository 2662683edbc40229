#pragma once

#include "core/ShortString.h"
#include "prefs/TSavedFont.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The program-wide settings. The byte layout is the single record of the settings file.
// Booleans are one byte (0 or 1), integers and colours little-endian.
struct TProgramSettings
{
    static constexpr int RecordSize = 6456;
    static constexpr int QuickOpenCount = 10;
    static constexpr int SearchInCount = 29;
    static constexpr int SearchSpareSize = 10;
    static constexpr int DialPrefixCount = 10;
    static constexpr std::uint8_t LastUsed = 255; // DefPrintStyle / DefSortType: take the last one used
    static constexpr int ZoomFitWholePage = 14;

    ShortString<10> Version;
    ShortString<255> DefFileOpen;
    ShortString<255> QuickOpen[QuickOpenCount];
    std::uint8_t DefPrintStyle;
    std::uint8_t LastPrintStyle;
    std::uint8_t DefSortType;
    std::uint8_t LastSortType;
    std::uint8_t DefZoomType;
    std::int32_t WinLeft;
    std::int32_t WinTop;
    std::int32_t WinWidth;
    std::int32_t WinHeight;
    std::uint8_t WinSavePos;
    std::uint8_t PagerActive;
    std::uint8_t Padding1[2];
    std::int32_t PagerDelay;
    ShortString<50> PagerPhone;
    std::uint8_t DialPrefixActive;
    ShortString<50> DialPrefix;
    std::uint8_t StartMinimized;
    ShortString<255> WriteADocApp;
    std::uint8_t ShowSplash;
    std::uint8_t Spare1;
    std::uint8_t Spare2;
    std::uint8_t NoConvAccent;
    std::uint32_t LabelColor;   // 0x00BBGGRR
    std::uint32_t EditBoxColor; // 0x00BBGGRR
    std::uint8_t DefView;
    std::uint8_t SearchIn[SearchInCount];
    std::uint8_t SearchSpare[SearchSpareSize]; // kept as read
    std::uint8_t SearchFromBeg;
    std::uint8_t CloseDialer;
    ShortString<50> PhoneDialerName;
    std::uint8_t HidePhDialer;
    ShortString<255> NetscapeAdrBook;
    ShortString<255> NetscapeBookMark;
    ShortString<255> EudoraLocation;
    ShortString<100> ExportFolderName;
    std::uint8_t DontPrintBorders;
    std::uint8_t ShowDialPrefixes;
    ShortString<40> DialPrefixes[DialPrefixCount];
    std::uint8_t BDayReminder;
    std::int32_t BDayDaysBefore;
    std::uint8_t BDayToday;
    ShortString<255> WWWBrowser;
    ShortString<255> EMailClient;
    std::uint8_t GoToFirstField;
    std::uint8_t GotoPersTab;
    std::uint8_t LastNameFirst;
    std::uint8_t AddressFormat;
    ShortString<255> CallLogFilename;
    ShortString<255> GeneralLogFilename;
    std::uint8_t CreateBackup;
    std::uint8_t Padding2[2];
    TSavedFont LabelFont;
    TSavedFont EditBoxFont;
    TSavedFont HeaderFont;

    // Every field at its default; the font blocks hold the default fonts.
    static TProgramSettings defaults();

    // Calls f on every string field, so that all of them can be checked in one place.
    template <typename F> void forEachString(F &&f)
    {
        f(Version);
        f(DefFileOpen);
        for (auto &s : QuickOpen)
            f(s);
        f(PagerPhone);
        f(DialPrefix);
        f(WriteADocApp);
        f(PhoneDialerName);
        f(NetscapeAdrBook);
        f(NetscapeBookMark);
        f(EudoraLocation);
        f(ExportFolderName);
        for (auto &s : DialPrefixes)
            f(s);
        f(WWWBrowser);
        f(EMailClient);
        f(CallLogFilename);
        f(GeneralLogFilename);
        f(LabelFont.Face);
        f(EditBoxFont.Face);
        f(HeaderFont.Face);
    }
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored in host byte order");
static_assert(sizeof(TProgramSettings) == TProgramSettings::RecordSize);
static_assert(offsetof(TProgramSettings, DefFileOpen) == 11);
static_assert(offsetof(TProgramSettings, QuickOpen) == 267);
static_assert(offsetof(TProgramSettings, DefPrintStyle) == 2827);
static_assert(offsetof(TProgramSettings, DefSortType) == 2829);
static_assert(offsetof(TProgramSettings, LastSortType) == 2830);
static_assert(offsetof(TProgramSettings, WinLeft) == 2832);
static_assert(offsetof(TProgramSettings, PagerDelay) == 2852);
static_assert(offsetof(TProgramSettings, PagerPhone) == 2856);
static_assert(offsetof(TProgramSettings, DialPrefix) == 2908);
static_assert(offsetof(TProgramSettings, WriteADocApp) == 2960);
static_assert(offsetof(TProgramSettings, Spare1) == 3217);
static_assert(offsetof(TProgramSettings, NoConvAccent) == 3219);
static_assert(offsetof(TProgramSettings, LabelColor) == 3220);
static_assert(offsetof(TProgramSettings, EditBoxColor) == 3224);
static_assert(offsetof(TProgramSettings, SearchIn) == 3229);
static_assert(offsetof(TProgramSettings, SearchSpare) == 3258);
static_assert(offsetof(TProgramSettings, SearchFromBeg) == 3268);
static_assert(offsetof(TProgramSettings, PhoneDialerName) == 3270);
static_assert(offsetof(TProgramSettings, NetscapeAdrBook) == 3322);
static_assert(offsetof(TProgramSettings, ExportFolderName) == 4090);
static_assert(offsetof(TProgramSettings, DialPrefixes) == 4193);
static_assert(offsetof(TProgramSettings, BDayReminder) == 4603);
static_assert(offsetof(TProgramSettings, BDayDaysBefore) == 4604);
static_assert(offsetof(TProgramSettings, BDayToday) == 4608);
static_assert(offsetof(TProgramSettings, WWWBrowser) == 4609);
static_assert(offsetof(TProgramSettings, AddressFormat) == 5124);
static_assert(offsetof(TProgramSettings, CallLogFilename) == 5125);
static_assert(offsetof(TProgramSettings, GeneralLogFilename) == 5381);
static_assert(offsetof(TProgramSettings, CreateBackup) == 5637);
static_assert(offsetof(TProgramSettings, LabelFont) == 5640);
static_assert(offsetof(TProgramSettings, EditBoxFont) == 5912);
static_assert(offsetof(TProgramSettings, HeaderFont) == 6184);

// The sort order to start with (after start-up and when a book is created, opened or merged):
// the last one used when the default is "last used", otherwise the default, which then also
// becomes the last one used. A code outside the known sort orders gives the last-name order.
int chooseSortType(TProgramSettings &settings);
