#pragma once

#include "core/EntryFields.h"
#include "core/EntryList.h"

#include <unordered_map>

class EntryMatcher;

// Tests every entry of a book in memory order, the order they were loaded in, which reads them
// several times faster than the sorted order. On a machine with more than one core, a second
// thread walks the chain from its far end while the caller walks from the front, until they
// meet: the walk waits on memory, and two walkers keep twice as many loads in flight.
namespace ChainScan {

using Found = std::unordered_map<const TPhoneBookEntry *, FieldId>;

// Every matching entry with the first field of the search order that matched.
Found matches(const EntryList &book, const EntryMatcher &matcher);

} // namespace ChainScan
