/*
 * Builds the header record that a save writes, and rebuilds one from read bytes, both as a
 * byte-wise image of the packed struct.
 */
#include "storage/TPhoneBookHeader.h"

#include "storage/BookMagic.h"

#include <algorithm>
#include <cstring>

namespace {

template <int N> void placeString(ShortString<N> &field, int length, char c)
{
    // Sets the length byte and fills the first `length` characters with `c`; N must be at least
    // `length`.
    field.len = static_cast<std::uint8_t>(length);
    std::memset(field.chars, c, static_cast<size_t>(length));
}

} // namespace

TPhoneBookHeader TPhoneBookHeader::build(const DateFormat &writerFormat, bool isProtected,
                                         const QString &encipheredPassword)
{
    TPhoneBookHeader h;
    // Every gap and unused character starts as a space.
    std::memset(&h, Filler, sizeof h);
    h.Magic.setBytes(BookMagic::Current);
    h.WriterDateFormat.setText(writerFormat.storedText());
    // Both fields first get a 30-character NUL placeholder. A protected book then writes its
    // marker and enciphered password over it; an unprotected one turns it into 30 spaces.
    placeString(h.PasswordMarker, PlaceholderLength, '\0');
    placeString(h.Password, PlaceholderLength, '\0');
    if (isProtected) {
        h.PasswordMarker.setBytes(ProtectedMarker);
        h.Password.setText(encipheredPassword);
    } else {
        placeString(h.PasswordMarker, PlaceholderLength, Filler);
        placeString(h.Password, PlaceholderLength, Filler);
    }
    return h;
}

TPhoneBookHeader TPhoneBookHeader::fromBytes(QByteArrayView bytes)
{
    TPhoneBookHeader h;
    std::memset(&h, 0, sizeof h);
    // At most RecordSize bytes are copied. When the input ends before the marker, the marker's
    // length byte stays 0 and the book reads as unprotected.
    if (!bytes.isEmpty())
        std::memcpy(&h, bytes.data(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), sizeof h)));
    return h;
}
