#pragma once

#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QtGlobal>

// What one change did to an entry record: the byte runs that differ, with their old and new
// bytes. A typed word costs a few bytes instead of a whole 9832-byte record.
class RecordPatch
{
public:
    static RecordPatch between(const TPhoneBookEntry &before, const TPhoneBookEntry &after);

    bool isEmpty() const { return m_data.isEmpty(); }
    // Before to after.
    void apply(TPhoneBookEntry &entry) const;
    // After to before.
    void revert(TPhoneBookEntry &entry) const;
    qsizetype bytes() const;

private:
    void write(TPhoneBookEntry &entry, bool after) const;

    // One buffer per patch, since replacing in every entry makes one patch per entry: for each
    // run its offset and length (two bytes each), then its old bytes, then its new bytes.
    QByteArray m_data;
};
