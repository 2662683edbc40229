#pragma once

#include "core/ShortString.h"
#include "core/TPhoneBookEntry.h"

#include <QDateTime>
#include <bit>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The preferences of one phone book. The byte layout is the single record of its ".kxi" file.
struct TBookPreferences
{
    static constexpr int RecordSize = 17308;
    static constexpr int LetterSlots = 11; // 0: the print job at work; 1 to 6: the print styles
    static constexpr int FlagNameSlots = 15;
    static constexpr int AddressLines = 8;

    ShortString<10> Version;
    std::uint8_t Padding;
    double CreationDate; // days since 1899-12-30, see DayCount
    double LastModified;
    TPhoneBookEntry DefaultEntry;
    std::uint8_t Spare[4];
    ShortString<255> LastPrintedLetters[LetterSlots];
    ShortString<255> ModifiedLetters[LetterSlots];
    ShortString<50> PhoneBookTitle;
    ShortString<30> FlagNames[FlagNameSlots];
    ShortString<80> PersAddress[AddressLines];
    ShortString<80> BusAddress[AddressLines];

    // The preferences of a new phone book, both dates set to `now`.
    static TBookPreferences defaults(const QDateTime &now);

    QDateTime creationDate() const;
    QDateTime lastModified() const;
    void setCreationDate(const QDateTime &when);
    void setLastModified(const QDateTime &when);

    // flag: 1 to 12.
    QString flagName(int flag) const;

    // An entry changed: the print styles (slots 1 to 6) will print its letter again. The letter
    // is the initial of its last-name key, accents folded, a to z raised; each set gets it once.
    void noteModifiedLetter(const TPhoneBookEntry &entry);

    template <typename F> void forEachString(F &&f)
    {
        f(Version);
        for (auto &s : LastPrintedLetters)
            f(s);
        for (auto &s : ModifiedLetters)
            f(s);
        f(PhoneBookTitle);
        for (auto &s : FlagNames)
            f(s);
        for (auto &s : PersAddress)
            f(s);
        for (auto &s : BusAddress)
            f(s);
    }
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored in host byte order");
static_assert(sizeof(double) == 8);
static_assert(sizeof(TBookPreferences) == TBookPreferences::RecordSize);
static_assert(offsetof(TBookPreferences, CreationDate) == 12);
static_assert(offsetof(TBookPreferences, LastModified) == 20);
static_assert(offsetof(TBookPreferences, DefaultEntry) == 28);
static_assert(offsetof(TBookPreferences, Spare) == 9860);
static_assert(offsetof(TBookPreferences, LastPrintedLetters) == 9864);
static_assert(offsetof(TBookPreferences, ModifiedLetters) == 12680);
static_assert(offsetof(TBookPreferences, PhoneBookTitle) == 15496);
static_assert(offsetof(TBookPreferences, FlagNames) == 15547);
static_assert(offsetof(TBookPreferences, PersAddress) == 16012);
static_assert(offsetof(TBookPreferences, BusAddress) == 16660);
