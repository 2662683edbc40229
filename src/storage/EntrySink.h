#pragma once

#include <QString>

struct TPhoneBookEntry;

// Where a reader puts the entries it reads, one at a time and in file order: the open book's
// list, or a consumer that passes each entry on and keeps nothing.
class EntrySink
{
public:
    virtual ~EntrySink() = default;
    virtual void take(const TPhoneBookEntry &entry) = 0;
    // Where the reader may build the next entry, so that a sink that only passes entries on
    // gets them without one more copy; nullptr when the sink has no such place.
    virtual TPhoneBookEntry *slot() { return nullptr; }
    // Reading changed something (a DOS conversion, a repaired birthday); the text is the
    // status panel's.
    virtual void setModified(const QString &panelText) = 0;
};
