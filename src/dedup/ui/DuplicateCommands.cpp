/*
 * Wires the find-duplicates command: it runs the search and reports when nothing is found.
 * Otherwise it opens the dialog, whose Merge calls back into merge, which changes the book as one
 * recorded history step.
 */
#include "dedup/ui/DuplicateCommands.h"

#include "app/ui/EntryEditor.h"
#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "dedup/DuplicateFinder.h"
#include "dedup/MergeIntoBook.h"
#include "history/BookHistory.h"
#include "dedup/ui/DuplicatesDialog.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"

DuplicateCommands::DuplicateCommands(TMainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("DuplicateCommands"));
    window.actions().bind(Cmd::ToolsFindDuplicates, this, &DuplicateCommands::findDuplicates);
}

void DuplicateCommands::findDuplicates()
{
    BookSession &session = m_window.session();
    std::vector<DuplicateFinder::Group> groups;
    {
        // The busy cursor lives only while the search runs, so it is gone before the message or
        // the dialog appears.
        BusyCursor busy;
        groups = DuplicateFinder::find(session.book());
    }
    if (groups.empty()) {
        Dialogs::instance().message(&m_window, NoneFound);
        return;
    }
    DuplicatesDialog dialog(
        session.book(), session.bookPreferences(), groups,
        [this](const std::vector<int> &positions, const TPhoneBookEntry &merged) { merge(positions, merged); },
        &m_window);
    m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

void DuplicateCommands::merge(const std::vector<int> &positions, const TPhoneBookEntry &merged)
{
    BookSession &session = m_window.session();
    EntryList &book = session.book();
    // Every letter the group stood under, and the one it now stands under, prints again.
    for (int position : positions)
        if (const TPhoneBookEntry *entry = book.at(position))
            session.bookPreferences().noteModifiedLetter(*entry);
    // The change is opened before apply and committed even when apply refuses. The letters were
    // noted beforehand because afterwards the positions no longer point to the same entries.
    BookChange change = session.history().begin(QStringLiteral("Merge duplicates"));
    const int position = MergeIntoBook::apply(book, positions, merged, &change);
    change.commit();
    if (position == 0)
        return;
    // The returned position is where the merged entry now stands, after any move, so its new
    // letter is noted from there.
    session.bookPreferences().noteModifiedLetter(*book.at(position));
    m_window.showEntry(position, TMainWindow::Show::Plain);
}
