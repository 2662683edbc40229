#pragma once

#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QString>

#include <span>

// The text fields of an entry, in record order. One table describes them for every
// part of the program that goes field by field (editor, search, import, export, dump).
enum class FieldId {
    LastName,
    FirstName,
    Street1,
    Street2,
    Town,
    PostalCode,
    Province,
    Country,
    Phone1,
    Phone2,
    Fax,
    WorkPhone,
    Cellular,
    Pager,
    EMail,
    WebSite,
    Birthday,
    Comment,
    CieName,
    CieStreet1,
    CieStreet2,
    CieTown,
    CiePostalCode,
    CieProvince,
    CieCountry,
    CiePhone,
    CieFax,
    CieEMail,
    CieWebSite,
    CieComment,
    Title,
    Profession,
};

struct EntryField
{
    enum class Kind { Short, Text };

    FieldId id;
    const char *name; // the record's field name
    int offset;       // of the field (slot 1 for the address blocks)
    int width;        // characters it holds
    Kind kind;
};

namespace EntryFields {

std::span<const EntryField> all();
const EntryField &field(FieldId id);
const EntryField *byName(QStringView name);

QByteArrayView bytes(const TPhoneBookEntry &entry, FieldId id);
QString text(const TPhoneBookEntry &entry, FieldId id);
// Keeps the first `width` characters of the value.
void setBytes(TPhoneBookEntry &entry, FieldId id, QByteArrayView value);
void setText(TPhoneBookEntry &entry, FieldId id, QStringView value);

} // namespace EntryFields
