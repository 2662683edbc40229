#pragma once

#include "history/BookChange.h"

#include <optional>

class BookSession;

// Every import makes a new book and fills it. In the window the whole import is one undo step:
// undone, it leaves the book New makes; elsewhere nothing is recorded.
namespace ImportIntoNewBook {

// Makes the new book and empties it; the recording of the step when `undoable`.
std::optional<BookChange> start(BookSession &session, bool undoable);

// Puts the imported entries first in the file, sorts the book by last name, marks it
// "Imported" and ends the step.
void finish(BookSession &session, std::optional<BookChange> &change, EntryList::Chain &&entries);

} // namespace ImportIntoNewBook
