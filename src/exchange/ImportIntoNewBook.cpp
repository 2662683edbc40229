/*
 * Brackets an import into a fresh book, with start called first and finish then given the same
 * change. start makes the new book. With undo, it records the removal of the entry New creates
 * inside a new step; without undo, it just clears the book. finish puts the imported entries at
 * the front, sorts by last name, marks the book modified and, with undo, commits the step.
 */
#include "exchange/ImportIntoNewBook.h"

#include "app/BookSession.h"
#include "core/SortKeys.h"

#include <vector>

namespace ImportIntoNewBook {

std::optional<BookChange> start(BookSession &session, bool undoable)
{
    session.newBook();
    EntryList &book = session.book();
    std::optional<BookChange> change;
    if (undoable) {
        change.emplace(session.history().begin(QStringLiteral("Import")));
        // Recording the removal inside the step brings this entry back on undo.
        change->remove({book.at(1)}); // the entry New makes, back on undo
    } else {
        // Without undo, nothing is recorded and the entry is simply dropped.
        book.clear();
    }
    return change;
}

void finish(BookSession &session, std::optional<BookChange> &change, EntryList::Chain &&entries)
{
    // The pointers are taken before the chain is moved into the book.
    std::vector<const TPhoneBookEntry *> added;
    added.reserve(entries.size());
    for (const TPhoneBookEntry &entry : entries)
        added.push_back(&entry); // list nodes keep their addresses when moved into the book
    EntryList &book = session.book();
    book.prependChain(std::move(entries));
    // The change is told of the reorder before sortBy runs, and is given the added entries only
    // after the sort, in that order.
    if (change)
        change->willReorder();
    session.sortBy(SortKeys::LastName);
    if (change)
        change->inserted(added);
    // The book is marked modified in both modes; the commit comes last, after every recorded
    // change.
    book.setModified(QStringLiteral("Imported"));
    if (change)
        change->commit();
}

} // namespace ImportIntoNewBook
