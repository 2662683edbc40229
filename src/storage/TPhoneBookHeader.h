#pragma once

#include "core/ShortString.h"
#include "core/TPhoneBookEntry.h"
#include "support/DateFormat.h"

#include <QString>
#include <cstddef>

#pragma pack(push, 1)

// The first record of a current-version phone book file. Its three data fields sit where an
// entry keeps Fax, Pager and Birthday; every other byte is a space.
struct TPhoneBookHeader
{
    static constexpr int RecordSize = TPhoneBookEntry::RecordSize;
    static constexpr int MarkerOffset = 555;
    static constexpr int PasswordOffset = 708;
    static constexpr int DateFormatOffset = 2779;
    static constexpr int PlaceholderLength = 30;
    static constexpr char Filler = ' ';
    static constexpr QByteArrayView ProtectedMarker{"PASSWORD"};

    ShortString<12> Magic;
    char Gap1[MarkerOffset - sizeof(ShortString<12>)];
    ShortString<50> PasswordMarker;
    char Gap2[PasswordOffset - MarkerOffset - sizeof(ShortString<50>)];
    ShortString<50> Password;
    char Gap3[DateFormatOffset - PasswordOffset - sizeof(ShortString<50>)];
    ShortString<20> WriterDateFormat;
    char Gap4[RecordSize - DateFormatOffset - sizeof(ShortString<20>)];

    // The header the save routine writes. `encipheredPassword` is used only when protected.
    static TPhoneBookHeader build(const DateFormat &writerFormat, bool isProtected, const QString &encipheredPassword);
    // A header read from a file; missing bytes of a short file are zero.
    static TPhoneBookHeader fromBytes(QByteArrayView bytes);

    bool isProtected() const { return PasswordMarker.bytes() == ProtectedMarker; }
    QString encipheredPassword() const { return Password.text(); }
    DateFormat dateFormat() const { return DateFormat::fromStoredText(WriterDateFormat.text()); }
};

#pragma pack(pop)

static_assert(sizeof(TPhoneBookHeader) == TPhoneBookHeader::RecordSize);
static_assert(offsetof(TPhoneBookHeader, PasswordMarker) == TPhoneBookHeader::MarkerOffset);
static_assert(offsetof(TPhoneBookHeader, Password) == TPhoneBookHeader::PasswordOffset);
static_assert(offsetof(TPhoneBookHeader, WriterDateFormat) == TPhoneBookHeader::DateFormatOffset);
static_assert(offsetof(TPhoneBookHeader, PasswordMarker) == offsetof(TPhoneBookEntry, Fax));
static_assert(offsetof(TPhoneBookHeader, Password) == offsetof(TPhoneBookEntry, Pager));
static_assert(offsetof(TPhoneBookHeader, WriterDateFormat) == offsetof(TPhoneBookEntry, Birthday));
