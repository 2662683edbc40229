/*
 * Holds the fixed table of dial commands, looks commands up by field or by action name, and builds
 * the called-party text that goes with a call.
 */
#include "comm/DialCommand.h"

#include <array>

namespace {

using Party = DialCommand::Party;

// all() returns the commands in this order. Each field and each action name appears once, so both
// lookups find at most one entry.
const std::array<DialCommand, 8> kCommands = {{
    {"itmDialPhone1", FieldId::Phone1, Party::Person},
    {"itmDialPhone2", FieldId::Phone2, Party::Person},
    {"itmDialFax", FieldId::Fax, Party::None},
    {"itmDialWorkPhone", FieldId::WorkPhone, Party::Person},
    {"itmDialCellular", FieldId::Cellular, Party::Person},
    {"itmDialPager", FieldId::Pager, Party::Person},
    {"itmDialCiePhone", FieldId::CiePhone, Party::CompanyAndPerson},
    {"itmDialCieFax", FieldId::CieFax, Party::None},
}};

} // namespace

std::span<const DialCommand> DialCommand::all()
{
    return kCommands;
}

const DialCommand *DialCommand::forField(FieldId field)
{
    // A field with no dial command gives nullptr.
    for (const DialCommand &c : kCommands) {
        if (c.number == field)
            return &c;
    }
    return nullptr;
}

const DialCommand *DialCommand::byActionName(QStringView name)
{
    for (const DialCommand &c : kCommands) {
        if (name == QLatin1StringView(c.actionName))
            return &c;
    }
    return nullptr;
}

QString DialCommand::calledParty(const TPhoneBookEntry &entry, Party party)
{
    const QString last = EntryFields::text(entry, FieldId::LastName);
    const QString first = EntryFields::text(entry, FieldId::FirstName);
    // A person with both names gives "Smith John"; with no first name it gives "Smith" alone.
    if (party == Party::Person)
        return first.isEmpty() ? last : last + QLatin1Char(' ') + first;
    if (party == Party::None)
        return {};
    // Company and person, for example "Acme - Smith John"; with neither name it is just "Acme".
    QString text = EntryFields::text(entry, FieldId::CieName);
    if (!last.isEmpty() || !first.isEmpty())
        text += QStringLiteral(" - ");
    text += last;
    if (!last.isEmpty() && !first.isEmpty())
        text += QLatin1Char(' ');
    return text + first;
}
