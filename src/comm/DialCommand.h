#pragma once

#include "core/EntryFields.h"

#include <QString>
#include <span>

// The eight dial commands of the Entry menu and the buttons beside the numbers.
struct DialCommand
{
    enum class Party
    {
        Person,           // "Last First"
        CompanyAndPerson, // "Company - Last First"
        None,             // the fax commands dial nothing
    };

    const char *actionName; // the menu item's object name
    FieldId number;         // the field whose button runs it
    Party party;

    bool isFax() const { return party == Party::None; }

    static std::span<const DialCommand> all();
    static const DialCommand *forField(FieldId field);
    static const DialCommand *byActionName(QStringView name);

    // Who is called: for a person LastName, then a blank and FirstName when there is one; for
    // company and person CieName, then " - " when there is a name, then the names present.
    static QString calledParty(const TPhoneBookEntry &entry, Party party);
};
