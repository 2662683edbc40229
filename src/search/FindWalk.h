#pragma once

#include "core/EntryFields.h"

#include <QStringList>
#include <optional>
#include <vector>

class EntryList;
class EntryMatcher;

// The matching walk over the ordered index, from a 1-based start position to the end; it never
// wraps to the beginning.
namespace FindWalk {

struct Match
{
    int position;
    FieldId field; // the first field of the search order that matched
};

std::optional<Match> next(const EntryList &book, int startPosition, const EntryMatcher &matcher);
// Every match from the start position on, in index order.
std::vector<Match> all(const EntryList &book, int startPosition, const EntryMatcher &matcher);
// How many entries from the start position on match.
int count(const EntryList &book, int startPosition, const EntryMatcher &matcher);

// The quick preview's lines: the display line of every match that has one, sorted
// alphabetically without regard to case.
QStringList previewLines(const EntryList &book, const std::vector<Match> &matches);

} // namespace FindWalk
