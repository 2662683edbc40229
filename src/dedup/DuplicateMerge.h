#pragma once

#include "core/EntryFields.h"
#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <vector>

// The one entry a group of look-alikes becomes: each field takes the first non-empty value
// among the entries; where they hold different values the others are offered as choices.
// Comments are joined, e-mail and web addresses gathered, flags kept when any entry has them; a
// stated sex wins over "not applicable", and male and female are offered as a choice.
class DuplicateMerge
{
public:
    struct Conflict
    {
        FieldId field;
        std::vector<QByteArray> values; // distinct, non-empty, in the entries' order; the first is taken
    };

    explicit DuplicateMerge(const std::vector<const TPhoneBookEntry *> &entries);

    const TPhoneBookEntry &merged() const { return m_merged; }
    const std::vector<Conflict> &conflicts() const { return m_conflicts; }
    // Takes value `index` of the field's conflict; false when there is no such choice.
    bool choose(FieldId field, int index);
    // The stated sexes (1 male, 2 female) in the entries' order when they differ; else empty.
    const std::vector<std::int32_t> &sexChoices() const { return m_sexChoices; }
    bool chooseSex(int index);

private:
    TPhoneBookEntry m_merged;
    std::vector<Conflict> m_conflicts;
    std::vector<std::int32_t> m_sexChoices;
};
