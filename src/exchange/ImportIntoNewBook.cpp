#include "exchange/ImportIntoNewBook.h"

#include "app/BookSession.h"

namespace ImportIntoNewBook {

std::optional<BookChange> start(BookSession &session, bool undoable)
{
    session.newBook();
    EntryList &book = session.book();
    std::optional<BookChange> change;
    if (undoable) {
        change.emplace(session.history().begin(QStringLiteral("Import")));
        change->remove({book.at(1)}); // the entry New makes, back on undo
    } else {
        book.clear();
    }
    return change;
}

} // namespace ImportIntoNewBook
