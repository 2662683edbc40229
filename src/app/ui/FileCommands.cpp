/*
 * Carries out the file commands on a BookSession: new, open, re-open, save, save as, close and
 * merge. Commands that replace or close the book go through verifySaving first, which asks only
 * when the book is modified and turns a cancel or a failed save into Answer::Cancel so the command
 * stops. Loading and saving run inside withGauge, which hands the session a progress callback from
 * the factory given to setGaugeFactory and clears it afterwards. Outcomes leave as signals:
 * bookOpened, bookSaved, bookClosed and reopenListChanged.
 */
#include "app/ui/FileCommands.h"

#include "app/BookSession.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "storage/ReopenList.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

const QString kSaveQuestion = QStringLiteral("Phone book was modified but not saved. Save it now?");
const QString kBookFilter = QStringLiteral("Phone Book (*.kxd)");
const QString kBookSuffix = QStringLiteral("kxd");

Dialogs::FileRequest bookRequest(const QString &title, const QString &initial = {})
{
    // Every book dialog shares one filter and default suffix; only Save As passes an initial name.
    return {title, kBookFilter, kBookSuffix, initial, true};
}

QPoint saveQuestionPlace(QWidget *window)
{
    // Puts the question box at a fixed offset up and to the left of the window's centre.
    return window->mapToGlobal(window->rect().center()) - QPoint(180, 85);
}

} // namespace

FileCommands::FileCommands(BookSession &session, ProgramSettings &settings, QWidget *window)
    : QObject(window), m_session(session), m_settings(settings), m_window(window)
{
}

void FileCommands::setGaugeFactory(
    std::function<std::function<void(int)>(const QString &operation, const QString &path)> make,
    std::function<void()> done)
{
    m_makeGauge = std::move(make);
    m_gaugeDone = std::move(done);
}

void FileCommands::withGauge(const QString &operation, const QString &path, const std::function<void()> &work)
{
    BusyCursor busy;
    // Without a factory no progress is reported, but the work still runs.
    if (m_makeGauge)
        m_session.setProgress(m_makeGauge(operation, path));
    work();
    // Progress is cleared after the work, so later session operations report to no gauge.
    m_session.setProgress({});
    if (m_gaugeDone)
        m_gaugeDone();
}

FileCommands::Answer FileCommands::verifySaving()
{
    if (!m_session.book().isModified())
        return Answer::No;
    switch (Dialogs::instance().question(m_window, kSaveQuestion, true, saveQuestionPlace(m_window))) {
    // Yes and Ok both mean save now.
    case Dialogs::Answer::Yes:
    case Dialogs::Answer::Ok:
        // A failed save, or a Save As dialog left without a name, counts as Cancel, so the caller
        // does not discard the changes.
        return fileSave() ? Answer::Yes : Answer::Cancel;
    case Dialogs::Answer::No:
        // No goes on and discards the changes.
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void FileCommands::fileNew()
{
    if (verifySaving() == Answer::Cancel)
        return;
    m_session.newBook();
    Q_EMIT bookOpened();
}

void FileCommands::fileOpen()
{
    if (verifySaving() == Answer::Cancel)
        return;
    const QString path = Dialogs::instance().openFileName(m_window, bookRequest(QStringLiteral("Open a phone book")));
    if (path.isEmpty())
        return;
    // Paths longer than EntryList::MaxFileNameLength are cut to it.
    openPath(path.left(EntryList::MaxFileNameLength));
}

void FileCommands::openPath(const QString &path)
{
    BookSession::OpenResult result = BookSession::OpenResult::Empty;
    withGauge(QStringLiteral("Loading"), path, [&] { result = m_session.open(path); });
    // The path entered the re-open list: every item must open the file it shows.
    Q_EMIT reopenListChanged();
    // An empty result closes the book; closeBook may still ask to save.
    if (result == BookSession::OpenResult::Empty) {
        closeBook();
        return;
    }
    Q_EMIT bookOpened();
}

bool FileCommands::fileSave()
{
    // A book that needs a name goes through Save As instead.
    if (m_session.saveNeedsName())
        return fileSaveAs();
    const QString path = m_session.book().fileName();
    bool saved = false;
    withGauge(QStringLiteral("Saving"), path, [&] { saved = m_session.saveTo(path).ok; });
    // bookSaved is emitted whether or not saving succeeded; the result goes to the caller.
    Q_EMIT bookSaved();
    return saved;
}

bool FileCommands::fileSaveAs()
{
    const QString path = Dialogs::instance().saveFileName(
        m_window, bookRequest(QStringLiteral("Save Phone Book as..."), m_session.book().fileName()));
    if (path.isEmpty())
        return false;
    bool saved = false;
    withGauge(QStringLiteral("Saving"), path,
              [&] { saved = m_session.saveAs(path.left(EntryList::MaxFileNameLength)).ok; });
    Q_EMIT bookSaved();
    return saved;
}

void FileCommands::closeBook()
{
    // After a refused password or a header-only file: the save question only appears when a
    // conversion left the book modified.
    if (verifySaving() == Answer::Cancel)
        return;
    m_session.close();
    Q_EMIT bookClosed();
}

bool FileCommands::fileClose()
{
    // false tells the caller the user cancelled, so it can stop too.
    if (verifySaving() == Answer::Cancel)
        return false;
    m_session.close();
    Q_EMIT bookClosed();
    return true;
}

void FileCommands::reopen(const QString &path)
{
    // A missing file is not opened: the first re-open slot showing that path is removed and the
    // list redrawn.
    if (!QFileInfo::exists(path)) {
        auto &slots = m_settings.record.QuickOpen;
        for (int slot = 1; slot <= ReopenList::SlotCount; ++slot) {
            if (slotPath(slots, slot) == path) {
                removeReopenSlot(slots, slot);
                break;
            }
        }
        Q_EMIT reopenListChanged();
        return;
    }
    // The save question comes only once the file is known to exist.
    if (verifySaving() == Answer::Cancel)
        return;
    openPath(path.left(EntryList::MaxFileNameLength));
}

void FileCommands::merge()
{
    if (verifySaving() == Answer::Cancel)
        return;
    Dialogs &dialogs = Dialogs::instance();
    const QString first =
        dialogs.openFileName(m_window, bookRequest(QStringLiteral("Select File 1 out of 2 for merge...")));
    if (first.isEmpty())
        return;
    const QString second =
        dialogs.openFileName(m_window, bookRequest(QStringLiteral("Select File 2 out of 2 for merge...")));
    if (second.isEmpty())
        return;
    Dialogs::FileRequest destinationRequest = bookRequest(QStringLiteral("Select destination file for merge..."));
    const QString destination = dialogs.saveFileName(m_window, destinationRequest);
    if (destination.isEmpty())
        return;
    BookSession::OpenResult result = BookSession::OpenResult::Empty;
    // The gauge names the destination, the file the merged book is written to and opened from.
    withGauge(QStringLiteral("Loading"), destination,
              [&] { result = m_session.merge(first, second, destination.left(EntryList::MaxFileNameLength)); });
    // As with opening, an empty result closes the book instead of reporting it opened.
    if (result == BookSession::OpenResult::Empty)
        closeBook();
    else
        Q_EMIT bookOpened();
}
