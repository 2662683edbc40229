/*
 * Builds the merged entry for a group in one pass over the entry fields, starting from the first
 * entry. Address blocks are gathered slot by slot and comments are joined. Every other field takes
 * its first non-empty value, and a conflict is recorded when the entries disagree. Flags and sex
 * are settled after the fields; choose and chooseSex later overwrite one field of the merged entry
 * with another recorded value.
 */
#include "dedup/DuplicateMerge.h"

#include <QByteArrayList>
#include <QSet>
#include <algorithm>

namespace {

bool isJoined(FieldId id)
{
    return id == FieldId::Comment || id == FieldId::CieComment;
}

using BlockMember = TPhoneBookEntry::AddressBlock TPhoneBookEntry::*;

// Only the four address-block fields map to a member; the null returned for every other field
// sends the constructor down the per-field path.
BlockMember blockOf(FieldId id)
{
    switch (id) {
    case FieldId::EMail:
        return &TPhoneBookEntry::EMail;
    case FieldId::WebSite:
        return &TPhoneBookEntry::WebSite;
    case FieldId::CieEMail:
        return &TPhoneBookEntry::CieEMail;
    case FieldId::CieWebSite:
        return &TPhoneBookEntry::CieWebSite;
    default:
        return nullptr;
    }
}

// Every address of the entries once (case set aside), in order, as many as the slots hold.
void gather(TPhoneBookEntry &merged, BlockMember block, const std::vector<const TPhoneBookEntry *> &entries)
{
    QSet<QByteArray> seen; // a group sharing a switchboard number can be large
    int slot = 0;
    for (const TPhoneBookEntry *entry : entries) {
        for (const auto &address : entry->*block) {
            const QByteArray value = address.bytes().toByteArray();
            const QByteArray key = value.trimmed().toLower();
            if (key.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            if (slot < TPhoneBookEntry::AddressSlots)
                (merged.*block)[slot++].setBytes(value);
        }
    }
    // Clearing the rest is needed because the merged entry starts as a copy of the first entry,
    // whose own later slots would otherwise remain.
    for (; slot < TPhoneBookEntry::AddressSlots; ++slot)
        (merged.*block)[slot].clear();
}

} // namespace

// With no entries the merge starts blank; otherwise the first entry supplies every member that the
// loop below does not set.
DuplicateMerge::DuplicateMerge(const std::vector<const TPhoneBookEntry *> &entries)
    : m_merged(entries.empty() ? TPhoneBookEntry::blank() : entries.front()->copyWithoutReserved())
{
    for (const EntryField &field : EntryFields::all()) {
        if (const BlockMember block = blockOf(field.id)) {
            gather(m_merged, block, entries);
            continue;
        }
        std::vector<QByteArray> values;
        QSet<QByteArray> seen;
        for (const TPhoneBookEntry *entry : entries) {
            const QByteArray value = EntryFields::bytes(*entry, field.id).toByteArray();
            // Plain fields compare exact bytes, so "Paris" and "paris" both become choices, unlike
            // addresses.
            if (!value.isEmpty() && !seen.contains(value)) {
                seen.insert(value);
                values.push_back(value);
            }
        }
        if (isJoined(field.id)) {
            EntryFields::setBytes(m_merged, field.id, QByteArrayList(values.begin(), values.end()).join("\r\n"));
            continue; // cut to what the field holds
        }
        EntryFields::setBytes(m_merged, field.id, values.empty() ? QByteArray() : values.front());
        if (values.size() > 1)
            m_conflicts.push_back({field.id, std::move(values)});
    }
    std::vector<std::int32_t> stated;
    for (const TPhoneBookEntry *entry : entries) {
        for (int flag = 0; flag < TPhoneBookEntry::UserFlagCount; ++flag)
            m_merged.setFlag(flag, m_merged.flag(flag) || entry->flag(flag));
        // A stated sex wins over "not applicable" or none.
        if ((entry->Sex == 1 || entry->Sex == 2) && std::find(stated.begin(), stated.end(), entry->Sex) == stated.end())
            stated.push_back(entry->Sex);
    }
    // Example: sexes 0, 2, 1 give stated {2, 1}, so female is taken and both are offered, in that
    // order.
    if (!stated.empty())
        m_merged.Sex = stated.front();
    if (stated.size() > 1)
        m_sexChoices = std::move(stated);
}

bool DuplicateMerge::chooseSex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_sexChoices.size()))
        return false;
    m_merged.Sex = m_sexChoices[static_cast<size_t>(index)];
    return true;
}

bool DuplicateMerge::choose(FieldId field, int index)
{
    const auto it =
        std::find_if(m_conflicts.begin(), m_conflicts.end(), [field](const Conflict &c) { return c.field == field; });
    // Fields whose entries agreed have no conflict, so choosing for them fails and leaves the
    // merged entry as it is.
    if (it == m_conflicts.end() || index < 0 || index >= static_cast<int>(it->values.size()))
        return false;
    EntryFields::setBytes(m_merged, field, it->values[static_cast<size_t>(index)]);
    return true;
}
