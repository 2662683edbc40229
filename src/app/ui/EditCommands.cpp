/*
 * Binds Edit > Undo and Redo to the session's book history and keeps their enabled state and
 * captions current. When the history reports a change or the editor reports an edit, refresh()
 * runs again. After a successful step, showStep() marks the entry's letter as modified if needed,
 * follows a changed sort order and shows the current entry again.
 */
#include "app/ui/EditCommands.h"

#include "app/ui/Commands.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "history/BookHistory.h"
#include "prefs/ProgramSettings.h"

#include <QAction>

namespace {

// The command's caption plus the step's text. For example, "&Undo" with "Delete this entry" gives
// "&Undo Delete this entry"; an empty step leaves "&Undo".
QString captionOf(const CommandId &id, const QString &step)
{
    const QString caption = QString::fromUtf8(id.caption);
    return step.isEmpty() ? caption : caption + QLatin1Char(' ') + step;
}

} // namespace

EditCommands::EditCommands(TMainWindow &window, ProgramSettings &settings)
    : QObject(&window), m_window(window), m_settings(settings)
{
    BookHistory &history = window.session().history();
    MainActions &actions = window.actions();
    // The conditions hold a reference to the history and read it again on every refreshEnabled().
    actions.bind(Cmd::EditUndo, this, &EditCommands::undo, [&history] { return history.canUndo(); });
    actions.bind(Cmd::EditRedo, this, &EditCommands::redo, [&history] { return history.canRedo(); });
    // Each change in the history re-runs refresh, so the captions always name the current step.
    history.setChangedNotice([this] { refresh(); });
    window.editor()->setHistory(&history);
    // The first letter typed in a visit makes it something to undo.
    connect(window.editor(), &EntryEditor::edited, this, &EditCommands::refresh);
    // Sets the captions before the first change arrives.
    refresh();
}

void EditCommands::refresh()
{
    const BookHistory &history = m_window.session().history();
    MainActions &actions = m_window.actions();
    actions.refreshEnabled();
    actions.action(Cmd::EditUndo)->setText(captionOf(Cmd::EditUndo, history.undoText()));
    actions.action(Cmd::EditRedo)->setText(captionOf(Cmd::EditRedo, history.redoText()));
}

void EditCommands::undo()
{
    // Read before the step, since undoing can restore an earlier sort order; showStep compares
    // against this value.
    const int sortType = m_window.session().book().sortType();
    if (m_window.session().history().undo())
        showStep(sortType);
}

void EditCommands::redo()
{
    const int sortType = m_window.session().book().sortType();
    if (m_window.session().history().redo())
        showStep(sortType);
}

void EditCommands::showStep(int sortTypeBefore)
{
    BookSession &session = m_window.session();
    const EntryList &book = session.book();
    // The entry changed back or again: its letter's pages print again, as after typing.
    if (session.history().lastStepChangedEntries() && book.current())
        session.bookPreferences().noteModifiedLetter(*book.current());
    // Only when the sort changed: the choice is saved to settings, the sort item whose data
    // matches is checked, and the letter tabs are rebuilt.
    if (book.sortType() != sortTypeBefore) {
        m_settings.record.LastSortType = static_cast<std::uint8_t>(book.sortType());
        for (QAction *item : m_window.actions().allSortItems())
            item->setChecked(item->data().toInt() == book.sortType());
        m_window.editor()->buildLetterTabs();
    }
    // Shown even when the sort is unchanged, because the step may have moved the current entry.
    m_window.showEntry(book.currentPosition(), TMainWindow::Show::Plain);
}
