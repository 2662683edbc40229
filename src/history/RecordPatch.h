#pragma once

#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// What one change did to an entry record: the byte runs that differ, with their old and new
// bytes. A typed word costs a few bytes instead of a whole 9832-byte record.
class RecordPatch
{
public:
    static RecordPatch between(const TPhoneBookEntry &before, const TPhoneBookEntry &after);

    bool isEmpty() const { return m_spans.empty(); }
    // Before to after.
    void apply(TPhoneBookEntry &entry) const;
    // After to before.
    void revert(TPhoneBookEntry &entry) const;
    qsizetype bytes() const;

private:
    struct Span
    {
        quint16 offset;
        quint16 length;
    };
    void write(TPhoneBookEntry &entry, const QByteArray &from) const;

    std::vector<Span> m_spans;
    QByteArray m_before; // the spans' old bytes, one after the other
    QByteArray m_after;
};
