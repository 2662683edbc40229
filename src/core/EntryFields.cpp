/*
 * Describes the entry's 32 text fields in one static table, each row built by macros from
 * TPhoneBookEntry's member offset and the capacity of the member's type, so the accessors can
 * reach any field as raw bytes. Short fields hold a length byte followed by up to width bytes;
 * Text fields hold up to width bytes ended by a NUL. bytes and setBytes work on the raw storage,
 * while text and setText convert through Ansi. A second table gives the order in which the editor
 * lays the fields out.
 */
#include "core/EntryFields.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using View = EntryField::View;
using Refresh = EntryField::Refresh;
using Action = EntryField::Action;

// Takes the field's name as a string, its byte offset within the record and its width from the
// member type's Capacity constant, so the table follows the record's layout.
#define FIELD_ROW(name, member, kind, caption, view, group, refresh, action)                                           \
    EntryField                                                                                                         \
    {                                                                                                                  \
        FieldId::name, #name, static_cast<int>(offsetof(TPhoneBookEntry, member)),                                     \
            std::remove_reference_t<decltype(std::declval<TPhoneBookEntry>().member)>::Capacity,                       \
            EntryField::Kind::kind, caption, View::view, group, Refresh::refresh, Action::action                       \
    }
#define SHORT(name, ...) FIELD_ROW(name, name, Short, __VA_ARGS__)
// For array members the row points at element 0, the first slot.
#define SLOT1(name, ...) FIELD_ROW(name, name[0], Short, __VA_ARGS__)
#define TEXT(name, ...) FIELD_ROW(name, name, Text, __VA_ARGS__)

// Group-box titles shared by the rows below.
constexpr const char *kCivic = "Civic address";
constexpr const char *kPhones = "Phone numbers";
constexpr const char *kElectronic = "Electronic address";
constexpr const char *kMisc = "Miscellaneous";
constexpr const char *kSupplementary = "Supplementary Information";
constexpr const char *kBusiness = "Business Information";

// Record order; the editor columns say where and how each field is edited.
const std::array<EntryField, 32> kFields = {
    SHORT(LastName, "Last name:", Personal, kCivic, FirstLetter, None),
    SHORT(FirstName, "First name:", Personal, kCivic, FirstLetter, None),
    SHORT(Street1, "Street:", Personal, kCivic, Never, None),
    SHORT(Street2, "", Personal, kCivic, Never, None),
    SHORT(Town, "Town/City:", Personal, kCivic, FirstLetter, None),
    SHORT(PostalCode, "Post.code/Zip:", Personal, kCivic, FirstLetter, None),
    SHORT(Province, "Prov/State:", Personal, kCivic, FirstLetter, None),
    SHORT(Country, "Country:", Personal, kCivic, FirstLetter, None),
    SHORT(Phone1, "Personal:", Personal, kPhones, FirstLetter, Dial),
    SHORT(Phone2, "Personal:", Personal, kPhones, FirstLetter, Dial),
    SHORT(Fax, "Fax:", Personal, kPhones, Never, Dial),
    SHORT(WorkPhone, "Work:", Personal, kPhones, Never, Dial),
    SHORT(Cellular, "Cellular:", Personal, kPhones, FirstLetter, Dial),
    SHORT(Pager, "Pager:", Personal, kPhones, FirstLetter, Dial),
    SLOT1(EMail, "E-Mail:", Personal, kElectronic, FirstLetter, Mail),
    SLOT1(WebSite, "Web site:", Personal, kElectronic, FirstLetter, Browse),
    SHORT(Birthday, "Birthday:", Personal, kMisc, Always, None),
    TEXT(Comment, "Comment:", Personal, kMisc, Never, None),
    SHORT(CieName, "Company:", Business, kBusiness, FirstLetter, None),
    SHORT(CieStreet1, "Street:", Business, kBusiness, Always, None),
    SHORT(CieStreet2, "", Business, kBusiness, Always, None),
    SHORT(CieTown, "Town:", Business, kBusiness, FirstLetter, None),
    SHORT(CiePostalCode, "Postal code:", Business, kBusiness, FirstLetter, None),
    SHORT(CieProvince, "Prov/State:", Business, kBusiness, FirstLetter, None),
    SHORT(CieCountry, "Country:", Business, kBusiness, FirstLetter, None),
    SHORT(CiePhone, "Phone:", Business, kBusiness, Never, Dial),
    SHORT(CieFax, "Fax:", Business, kBusiness, Never, Dial),
    SLOT1(CieEMail, "E-Mail:", Business, kBusiness, Never, Mail),
    SLOT1(CieWebSite, "Web site:", Business, kBusiness, Never, Browse),
    TEXT(CieComment, "Comment:", Business, kBusiness, Never, None),
    SHORT(Title, "Title:", Supplementary, kSupplementary, FirstLetter, None),
    SHORT(Profession, "Profession:", Supplementary, kSupplementary, FirstLetter, None),
};

// Differs from record order: Province comes before PostalCode, and the Supplementary fields come
// between the Personal and Business ones.
const std::array<FieldId, 32> kEditorOrder = {
    FieldId::LastName,      FieldId::FirstName,  FieldId::Street1,    FieldId::Street2, FieldId::Town,
    FieldId::Province,      FieldId::PostalCode, FieldId::Country,    FieldId::Phone1,  FieldId::Phone2,
    FieldId::Fax,           FieldId::WorkPhone,  FieldId::Cellular,   FieldId::Pager,   FieldId::EMail,
    FieldId::WebSite,       FieldId::Birthday,   FieldId::Comment,    FieldId::Title,   FieldId::Profession,
    FieldId::CieName,       FieldId::CieStreet1, FieldId::CieStreet2, FieldId::CieTown, FieldId::CieProvince,
    FieldId::CiePostalCode, FieldId::CieCountry, FieldId::CiePhone,   FieldId::CieFax,  FieldId::CieEMail,
    FieldId::CieWebSite,    FieldId::CieComment,
};

#undef TEXT
#undef SLOT1
#undef SHORT
#undef FIELD_ROW

// Both overloads point at the field's first byte by adding its offset to the record's address.
const char *base(const TPhoneBookEntry &e, const EntryField &f)
{
    return reinterpret_cast<const char *>(&e) + f.offset;
}

char *base(TPhoneBookEntry &e, const EntryField &f)
{
    return reinterpret_cast<char *>(&e) + f.offset;
}

} // namespace

// "Smith" to "Smyth" under FirstLetter returns false; "Smith" to "Jones" returns true, as does any
// change to or from an empty value.
bool EntryField::needsFullRefresh(QStringView oldValue, QStringView newValue) const
{
    switch (refresh) {
    case Refresh::Never:
        return false;
    case Refresh::Always:
        return true;
    case Refresh::FirstLetter:
        return oldValue.isEmpty() || newValue.isEmpty() || oldValue.front() != newValue.front();
    }
    // Reached only for a value outside the enumerators, which is then handled as Always.
    return true;
}

namespace EntryFields {

std::span<const EntryField> all()
{
    return kFields;
}

std::span<const FieldId> editorOrder()
{
    return kEditorOrder;
}

const EntryField &field(FieldId id)
{
    // Indexes the table by the enum's value, so the rows in kFields must stay in FieldId order.
    return kFields[static_cast<size_t>(id)];
}

// Linear, case-sensitive search for an exact match on the record name; nullptr when none matches.
const EntryField *byName(QStringView name)
{
    for (const EntryField &f : kFields) {
        if (name == QLatin1StringView(f.name))
            return &f;
    }
    return nullptr;
}

QByteArrayView bytes(const TPhoneBookEntry &entry, FieldId id)
{
    const EntryField &f = field(id);
    const char *p = base(entry, f);
    if (f.kind == EntryField::Kind::Short) {
        // The length byte is clamped to the width: a byte of 200 in a 30-wide field reads as 30
        // bytes.
        const int len = std::min<int>(static_cast<unsigned char>(p[0]), f.width);
        return QByteArrayView(p + 1, len);
    }
    // Looks for the NUL within width + 1 bytes; without one the whole width is returned.
    const void *nul = std::memchr(p, 0, static_cast<size_t>(f.width) + 1);
    return QByteArrayView(p, nul ? static_cast<const char *>(nul) - p : f.width);
}

QString text(const TPhoneBookEntry &entry, FieldId id)
{
    return Ansi::toQString(bytes(entry, id));
}

void setBytes(TPhoneBookEntry &entry, FieldId id, QByteArrayView value)
{
    const EntryField &f = field(id);
    char *p = base(entry, f);
    // The value is cut to the width: 50 bytes stored in a 40-wide field keep the first 40.
    const int n = static_cast<int>(std::min<qsizetype>(value.size(), f.width));
    if (f.kind == EntryField::Kind::Short) {
        // Only the length byte and the first n bytes are written; older bytes past n stay in the
        // record but are no longer read.
        p[0] = static_cast<char>(n);
        if (n > 0)
            std::memcpy(p + 1, value.data(), static_cast<size_t>(n));
    } else {
        if (n > 0)
            std::memcpy(p, value.data(), static_cast<size_t>(n));
        // The terminator goes at index n, which is at most width, the last byte bytes() scans.
        p[n] = 0;
    }
}

void setText(TPhoneBookEntry &entry, FieldId id, QStringView value)
{
    // The text is cut to width characters before encoding, and setBytes then caps the encoded
    // bytes at width too.
    setBytes(entry, id, Ansi::fromQString(value.left(field(id).width)));
}

} // namespace EntryFields
