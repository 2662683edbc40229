/*
 * Starts from TPhoneBookEntry::blank() and sets each pair in list order through
 * EntryFields::setText, so a repeated field keeps its last value.
 */
#pragma once

#include "core/EntryFields.h"
#include "core/TPhoneBookEntry.h"

#include <initializer_list>
#include <utility>

// Builds an entry from field/value pairs: entryWith({{FieldId::LastName, "Smith"}}).
inline TPhoneBookEntry entryWith(std::initializer_list<std::pair<FieldId, QString>> fields)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    for (const auto &[id, value] : fields)
        EntryFields::setText(e, id, value);
    return e;
}
