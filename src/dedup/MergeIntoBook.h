#pragma once

#include "core/TPhoneBookEntry.h"

#include <vector>

class BookChange;
class EntryList;

// Folds a group of look-alike entries into one entry of the book, as one change that can be
// recorded and taken back whole.
namespace MergeIntoBook {

// The entry at `positions.front()` takes the fields of `merged` (keeping its reserved bytes and
// its place in the file); the entries at the other positions are removed. The merged entry then
// moves to where its key belongs and becomes current. Returns its position; 0, changing
// nothing, when a position is outside the index or given twice. With `change`, the fold is
// recorded there as one step that undo takes back whole.
int apply(EntryList &book, const std::vector<int> &positions, const TPhoneBookEntry &merged,
          BookChange *change = nullptr);

} // namespace MergeIntoBook
