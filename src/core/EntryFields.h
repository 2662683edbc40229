#pragma once

#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QString>
#include <span>

// The text fields of an entry, in record order. One table describes them for every
// part of the program that goes field by field (editor, search, import, export, dump).
enum class FieldId
{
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
    enum class Kind
    {
        Short,
        Text
    };
    // The editor page the field is edited on.
    enum class View
    {
        Personal,
        Supplementary,
        Business
    };
    // When editing the field may move the entry to another letter tab, so that the editor
    // redisplays everything: never, when its first character changes, or on every change.
    enum class Refresh
    {
        Never,
        FirstLetter,
        Always
    };
    // The button beside the field's edit box.
    enum class Action
    {
        None,
        Dial,
        Mail,
        Browse
    };

    FieldId id;
    const char *name; // the record's field name
    int offset;       // of the field (slot 1 for the address blocks)
    int width;        // characters it holds
    Kind kind;
    const char *caption; // the editor's label; empty for the second line of a two-line field
    View view;
    const char *group; // the editor's group box
    Refresh refresh;
    Action action = Action::None;

    // Whether storing `newValue` over `oldValue` asks for a full redisplay by the rule above.
    bool needsFullRefresh(QStringView oldValue, QStringView newValue) const;
};

namespace EntryFields {

std::span<const EntryField> all();
// The fields in the editor's order: the Personal page, then Supplementary, then Business.
std::span<const FieldId> editorOrder();
const EntryField &field(FieldId id);
const EntryField *byName(QStringView name);

QByteArrayView bytes(const TPhoneBookEntry &entry, FieldId id);
QString text(const TPhoneBookEntry &entry, FieldId id);
// Keeps the first `width` characters of the value.
void setBytes(TPhoneBookEntry &entry, FieldId id, QByteArrayView value);
void setText(TPhoneBookEntry &entry, FieldId id, QStringView value);

} // namespace EntryFields
