#pragma once

#include "core/ShortString.h"

#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One contact. The byte layout is the on-disk record of a phone book file, so every
// member, reserved area and padding byte below is file format.
struct TPhoneBookEntry
{
    static constexpr int RecordSize = 9832;
    static constexpr int AddressSlots = 10;
    static constexpr int UserFlagCount = 12;
    static constexpr int FlagBlockSize = 15;
    static constexpr int FlagBirthdayAnnounced = 14; // index in Flags
    static constexpr int MaxDisplayName = 161;

    using AddressBlock = ShortString<100>[AddressSlots];

    ShortString<80> LastName;
    ShortString<80> FirstName;
    ShortString<70> Street1;
    ShortString<70> Street2;
    ShortString<40> Town;
    ShortString<25> PostalCode;
    ShortString<40> Province;
    ShortString<40> Country;
    ShortString<50> Phone1;
    ShortString<50> Phone2;
    ShortString<50> Fax;
    ShortString<50> WorkPhone;
    ShortString<50> Cellular;
    ShortString<50> Pager;
    AddressBlock EMail;
    AddressBlock WebSite;
    ShortString<20> Birthday;
    CText<2049> Comment;
    ShortString<80> CieName;
    ShortString<70> CieStreet1;
    ShortString<70> CieStreet2;
    ShortString<40> CieTown;
    ShortString<25> CiePostalCode;
    ShortString<40> CieProvince;
    ShortString<40> CieCountry;
    ShortString<50> CiePhone;
    ShortString<50> CieFax;
    AddressBlock CieEMail;
    AddressBlock CieWebSite;
    CText<2049> CieComment;
    std::uint8_t Flags[FlagBlockSize];
    ShortString<80> Title;
    std::int32_t Sex; // little-endian on disk; 1 male, 2 female, 3 not applicable
    ShortString<80> Profession;
    ShortString<255> Reserved;
    std::uint8_t Padding[3];

    // An entry with every field empty, Sex 0 and all flags off.
    static TPhoneBookEntry blank();

    bool flag(int index) const { return Flags[index] != 0; }
    void setFlag(int index, bool on) { Flags[index] = on ? 1 : 0; }
    bool birthdayAnnounced() const { return flag(FlagBirthdayAnnounced); }
    void setBirthdayAnnounced(bool on) { setFlag(FlagBirthdayAnnounced, on); }
    // The two reserved flags and the announcement mark never survive a load.
    void clearTransientFlags();

    // FirstName, one space, LastName, at most 161 characters.
    QString displayName() const;
    static QString sexText(std::int32_t sex);

    // Duplicate: every field but Reserved, flags and address blocks whole.
    TPhoneBookEntry copyWithoutReserved() const;
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored in host byte order");
static_assert(sizeof(TPhoneBookEntry) == TPhoneBookEntry::RecordSize);
static_assert(offsetof(TPhoneBookEntry, PostalCode) == 345);
static_assert(offsetof(TPhoneBookEntry, Province) == 371);
static_assert(offsetof(TPhoneBookEntry, Fax) == 555);
static_assert(offsetof(TPhoneBookEntry, Pager) == 708);
static_assert(offsetof(TPhoneBookEntry, EMail) == 759);
static_assert(offsetof(TPhoneBookEntry, WebSite) == 1769);
static_assert(offsetof(TPhoneBookEntry, Birthday) == 2779);
static_assert(offsetof(TPhoneBookEntry, Comment) == 2800);
static_assert(offsetof(TPhoneBookEntry, CieName) == 4849);
static_assert(offsetof(TPhoneBookEntry, CiePostalCode) == 5113);
static_assert(offsetof(TPhoneBookEntry, CieProvince) == 5139);
static_assert(offsetof(TPhoneBookEntry, CieEMail) == 5323);
static_assert(offsetof(TPhoneBookEntry, CieWebSite) == 6333);
static_assert(offsetof(TPhoneBookEntry, CieComment) == 7343);
static_assert(offsetof(TPhoneBookEntry, Flags) == 9392);
static_assert(offsetof(TPhoneBookEntry, Title) == 9407);
static_assert(offsetof(TPhoneBookEntry, Sex) == 9488);
static_assert(offsetof(TPhoneBookEntry, Profession) == 9492);
static_assert(offsetof(TPhoneBookEntry, Reserved) == 9573);
static_assert(offsetof(TPhoneBookEntry, Padding) == 9829);
