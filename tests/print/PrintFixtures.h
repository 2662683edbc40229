/*
 * Test helpers for the print tests. SmallBook keeps entries in a deque, whose appends do not move
 * existing elements, so the entry pointers a walk holds stay valid while more entries are added.
 * It never sorts, so callers add entries already in last-name order. `testContext` gives every
 * layout the same fixed title, date text and name and address options.
 */
#pragma once

#include "common/EntryBuilder.h"
#include "print/LayoutContext.h"
#include "print/PrintWalk.h"

#include <deque>
#include <vector>

// A small book already in last-name order, and the walk over it.
class SmallBook
{
public:
    // Empty first name and phone are stored as given; the returned reference allows calls such as
    // setFlag.
    TPhoneBookEntry &add(const QString &last, const QString &first = {}, const QString &phone1 = {})
    {
        m_entries.push_back(
            entryWith({{FieldId::LastName, last}, {FieldId::FirstName, first}, {FieldId::Phone1, phone1}}));
        return m_entries.back();
    }
    TPhoneBookEntry &add(const TPhoneBookEntry &entry)
    {
        m_entries.push_back(entry);
        return m_entries.back();
    }
    // `count` entries named prefix1, prefix2, ...
    void addMany(const QString &prefix, int count, const QString &phone1 = {})
    {
        for (int i = 1; i <= count; ++i)
            add(prefix + QString::number(i), {}, phone1);
    }
    // The walk points into this book's entries in insertion order and is only usable while the
    // book lives.
    PrintWalk walk(const PrintFilter &filter = {}) const
    {
        std::vector<const TPhoneBookEntry *> order;
        for (const TPhoneBookEntry &e : m_entries)
            order.push_back(&e);
        return PrintWalk(order, filter);
    }

private:
    std::deque<TPhoneBookEntry> m_entries; // stable addresses
};

// Fixed values keep layout output, such as the date text, the same from run to run.
inline LayoutContext testContext()
{
    LayoutContext c;
    c.lastNameFirst = true;
    c.addressFormat = 1;
    c.phoneBookTitle = QStringLiteral("Family");
    c.todayText = QStringLiteral("12/24/2026 10:00:00");
    return c;
}
