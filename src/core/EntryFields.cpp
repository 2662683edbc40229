#include "core/EntryFields.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

#define TEXT_FIELD(name, member, kind)                                                                                 \
    EntryField                                                                                                         \
    {                                                                                                                  \
        FieldId::name, #name, static_cast<int>(offsetof(TPhoneBookEntry, member)),                                   \
            std::remove_reference_t<decltype(std::declval<TPhoneBookEntry>().member)>::Capacity, EntryField::Kind::kind \
    }
#define SHORT(name) TEXT_FIELD(name, name, Short)
#define SLOT1(name) TEXT_FIELD(name, name[0], Short)
#define TEXT(name) TEXT_FIELD(name, name, Text)

const std::array<EntryField, 32> kFields = {
    SHORT(LastName),   SHORT(FirstName),     SHORT(Street1),     SHORT(Street2),    SHORT(Town),
    SHORT(PostalCode), SHORT(Province),      SHORT(Country),     SHORT(Phone1),     SHORT(Phone2),
    SHORT(Fax),        SHORT(WorkPhone),     SHORT(Cellular),    SHORT(Pager),      SLOT1(EMail),
    SLOT1(WebSite),    SHORT(Birthday),      TEXT(Comment),      SHORT(CieName),    SHORT(CieStreet1),
    SHORT(CieStreet2), SHORT(CieTown),       SHORT(CiePostalCode), SHORT(CieProvince), SHORT(CieCountry),
    SHORT(CiePhone),   SHORT(CieFax),        SLOT1(CieEMail),    SLOT1(CieWebSite), TEXT(CieComment),
    SHORT(Title),      SHORT(Profession),
};

#undef TEXT
#undef SLOT1
#undef SHORT
#undef TEXT_FIELD

const char *base(const TPhoneBookEntry &e, const EntryField &f)
{
    return reinterpret_cast<const char *>(&e) + f.offset;
}

char *base(TPhoneBookEntry &e, const EntryField &f)
{
    return reinterpret_cast<char *>(&e) + f.offset;
}

} // namespace

namespace EntryFields {

std::span<const EntryField> all()
{
    return kFields;
}

const EntryField &field(FieldId id)
{
    return kFields[static_cast<size_t>(id)];
}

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
        const int len = std::min<int>(static_cast<unsigned char>(p[0]), f.width);
        return QByteArrayView(p + 1, len);
    }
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
    const int n = static_cast<int>(std::min<qsizetype>(value.size(), f.width));
    if (f.kind == EntryField::Kind::Short) {
        p[0] = static_cast<char>(n);
        if (n > 0)
            std::memcpy(p + 1, value.data(), static_cast<size_t>(n));
    } else {
        if (n > 0)
            std::memcpy(p, value.data(), static_cast<size_t>(n));
        p[n] = 0;
    }
}

void setText(TPhoneBookEntry &entry, FieldId id, QStringView value)
{
    setBytes(entry, id, Ansi::fromQString(value.left(field(id).width)));
}

} // namespace EntryFields
